// Shows and hides the window at once, without tweens or block panel.
#pragma once

#include "Kelbo/UI/Windows/Animations/Common/IWindowAnimation.h"
#include "engine/Core/Component.h"

namespace Kelbo::UI::Windows::Animations {

class InstantWindowAnimation : public Engine::Component, public Common::IWindowAnimation {
public:
    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
};

}  // namespace Kelbo::UI::Windows::Animations
