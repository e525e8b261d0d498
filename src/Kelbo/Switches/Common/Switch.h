// A state that others switch; game displays drive their looks through SetState.
#pragma once

#include "Kelbo/Switches/Common/ISwitch.h"
#include "Kelbo/Switches/Common/State.h"

namespace Kelbo::Switches::Common {

class Switch : public State, public ISwitch {
public:
    explicit Switch(bool isOn = true) : State(isOn) {}

    // Nothing when the value is the stored one; otherwise store, then raise Changed.
    void SetState(bool isOn) override { SetIsOn(isOn); }
};

}  // namespace Kelbo::Switches::Common
