// Layout tool: turns each child of its object by a random angle about the vertical axis.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Tools::Editor {

class RandomRotation : public Engine::Component {
public:
    // Scene data; a step below 1 counts as 1.
    void SetStep(int step) { _step = step; }

    // Each child's local rotation becomes (0, draw(0 .. 360 / step, both ends) x step, 0) degrees;
    // 360 / step is a whole-number division.
    void Initialize();

private:
    int _step = 1;
};

}  // namespace Kelbo::Tools::Editor
