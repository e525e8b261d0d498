// Layout tool: random turns of the children about the vertical axis.
#include "Kelbo/Tools/Editor/RandomRotation.h"

#include "engine/Core/Transform.h"
#include "engine/System/Random.h"

namespace Kelbo::Tools::Editor {

void RandomRotation::Initialize() {
    const int step = _step < 1 ? 1 : _step;
    for (Engine::Transform* child : transform().Children()) {
        const float angle = Engine::Random::Range(0.0f, static_cast<float>(360 / step)) * static_cast<float>(step);
        child->SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
}

}  // namespace Kelbo::Tools::Editor
