// An on/off state that reports its changes.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Switches::Common {

class IState {
public:
    virtual ~IState() = default;
    // Raised with the new value, only on a change.
    virtual Engine::Sink<bool>& Changed() = 0;
    virtual bool IsOn() const = 0;
};

}  // namespace Kelbo::Switches::Common
