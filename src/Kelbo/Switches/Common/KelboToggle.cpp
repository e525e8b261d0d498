// Toggle lifecycle rules.
#include "Kelbo/Switches/Common/KelboToggle.h"

namespace Kelbo::Switches::Common {

// The inequality works as exclusive-or on two bools. A missing state counts as off before the
// reversal, so the result is then the reverse flag itself.
bool KelboToggle::Mirrored() const {
    const State* state = _state.Get();
    return (state && state->IsOn()) != _isReverse;
}

void KelboToggle::OnEnable() {
    if (State* state = _state.Get()) _stateChanged = state->Changed().Connect(this, &KelboToggle::OnStateChanged);
    const bool value = Mirrored();
    if (value == _isOn) return;
    _isOn = value;
    Change(value);
}

void KelboToggle::Start() { OnStart(); }

// Skips the comparison with _isOn. That field begins false, so a mirrored false on the first
// enable equals it and OnEnable returns early; this call is what applies the off look.
void KelboToggle::OnStart() { Change(Mirrored()); }

void KelboToggle::OnStateChanged(bool isOn) {
    const bool value = isOn != _isReverse;
    if (value == _isOn) return;
    _isOn = value;
    Change(value);
}

void KelboToggle::OnDisable() { _stateChanged.Reset(); }

}  // namespace Kelbo::Switches::Common
