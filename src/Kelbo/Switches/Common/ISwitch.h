// An on/off state that can be set from outside.
#pragma once

#include "Kelbo/Switches/Common/IState.h"

namespace Kelbo::Switches::Common {

class ISwitch : public virtual IState {
public:
    virtual void SetState(bool isOn) = 0;
};

}  // namespace Kelbo::Switches::Common
