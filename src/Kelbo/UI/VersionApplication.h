// Writes the application's version into a text when created.
#pragma once

#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Application.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI {

// Hands the application's version to a Localized once, in Awake, through SetValue; a missing
// target is skipped.
class VersionApplication : public Engine::Component {
public:
    explicit VersionApplication(Kelbo::Localization::Localized::Localized* version) : _version(version) {}

    void Awake() override {
        // The version is read at this moment and not refreshed later by this class.
        if (auto* version = _version.Get()) version->SetValue(Engine::Application::Version());
    }

private:
    Engine::Ref<Kelbo::Localization::Localized::Localized> _version;
};

}  // namespace Kelbo::UI
