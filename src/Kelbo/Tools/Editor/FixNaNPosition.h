// Layout tool: resets anchored positions that are not a number, on every interface rectangle of the loaded scenes.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Tools::Editor {

class FixNaNPosition : public Engine::Component {
public:
    // Inactive rectangles included; each component that is not a number becomes 0, the other is kept.
    void Initialize();
};

}  // namespace Kelbo::Tools::Editor
