// Press, hold and release of the upgrade button.
#include "Game/UI/Buttons/PressedImprovedUpgradeButton.h"

namespace Game::UI::Buttons {

void PressedImprovedUpgradeButton::Init(Kelbo::Common::Currency::ICurrency<double>* currency,
                                        Kelbo::Common::ICondition* condition) {
    ImprovedUpgradeButton::Init(currency, condition);
    // Must follow the base Init, which binds the click; otherwise a click would buy a level on top
    // of the one bought by the press.
    UnbindClick();
}

void PressedImprovedUpgradeButton::OnPointerDown(const Engine::PointerEventData&) {
    // Must precede the flags: stopping a running repeat clears _isButtonDown, which would end the
    // new loop before its first purchase.
    StopRepeat();
    _isButtonDown = true;
    _isPressSpent = false;
    _repeat = StartRoutine(Repeat());
}

// A hold of 0.9 s buys at about 0.4, 0.6 and 0.8 s, three levels, if the button stays on.
Engine::Routine PressedImprovedUpgradeButton::Repeat() {
    co_await Engine::Seconds(FirstRepeatDelay);
    while (_isButtonDown) {
        if (!IsOn()) {
            _isPressSpent = true;
            StopRepeat();
            co_return;
        }
        Upgrade();
        _isUpgraded = true;
        _isPressSpent = true;
        co_await Engine::Seconds(_clickInterval);
    }
}

void PressedImprovedUpgradeButton::OnPointerUp(const Engine::PointerEventData&) {
    // Read before the flags are cleared: a release at 0.3 s finds neither set and buys the tap's
    // one level.
    if (!_isUpgraded && !_isPressSpent && IsOn()) Upgrade();
    _isButtonDown = false;
    _isUpgraded = false;
    _isPressSpent = false;
    StopRepeat();
}

void PressedImprovedUpgradeButton::StopRepeat() {
    if (!_repeat.IsRunning()) return;
    StopRoutine(_repeat);
    _repeat = {};
    _isButtonDown = false;
    _isUpgraded = false;
}

}  // namespace Game::UI::Buttons
