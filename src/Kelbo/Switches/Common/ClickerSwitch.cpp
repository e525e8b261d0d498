// Click-flipped switch.
#include "Kelbo/Switches/Common/ClickerSwitch.h"

namespace Kelbo::Switches::Common {

// A plain listener, not a scoped one, so OnDestroy has to remove it with the same object and
// method.
void ClickerSwitch::Awake() {
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &ClickerSwitch::OnClick);
}

void ClickerSwitch::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &ClickerSwitch::OnClick);
}

// The new state comes from the current one, so a click after a SetState from code still flips what
// is shown.
void ClickerSwitch::OnClick() { SetState(!IsOn()); }

}  // namespace Kelbo::Switches::Common
