// For scenes that run without a save: fills the settings with their defaults when created.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Settings {

class DefaultGameSettings : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Kelbo::Settings
