// Hides its own object when created: for objects laid out visible that must start hidden.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Tools {

class StartupDeactivator : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Kelbo::Tools
