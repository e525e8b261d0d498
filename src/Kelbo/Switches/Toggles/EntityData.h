// One object shown or hidden by an entities toggle; a reversed one is shown exactly when the others are hidden.
#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Switches::Toggles {

struct EntityData {
    Engine::Ref<Engine::GameObject> Entity;
    bool IsReverse = false;
};

}  // namespace Kelbo::Switches::Toggles
