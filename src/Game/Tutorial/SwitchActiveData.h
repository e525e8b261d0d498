// A switch of the scene and the state the tutorial gives it.
#pragma once

#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Ref.h"

namespace Game::Tutorial {

struct SwitchActiveData {
    Engine::Ref<Kelbo::Switches::Common::Switch> Switch;
    bool IsOn = false;
};

}  // namespace Game::Tutorial
