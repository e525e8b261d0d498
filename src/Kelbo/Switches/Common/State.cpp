// Change-only raising of a state.
#include "Kelbo/Switches/Common/State.h"

namespace Kelbo::Switches::Common {

void State::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    _changed.Raise(isOn);
}

}  // namespace Kelbo::Switches::Common
