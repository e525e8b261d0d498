// A buy button gated by a condition.
#include "Game/UI/Buttons/ConditionBuyButton.h"

namespace Game::UI::Buttons {

ConditionBuyButton& ConditionBuyButton::SetCondition(Kelbo::Common::ICondition* condition) {
    _condition = condition;
    // While disabled only the pointer is stored, and OnEnable connects it later. While enabled the
    // old connection goes first, so passing null leaves none behind.
    if (IsActiveAndEnabled()) {
        _correctChanged.Reset();
        if (_condition)
            _correctChanged = _condition->CorrectChanged().Connect(this, &ConditionBuyButton::OnCorrectChanged);
        SetPurchasePossible();
    }
    return *this;
}

void ConditionBuyButton::SetPurchasePossible() {
    // Without a currency the button keeps its present state.
    if (!_currency) return;
    bool isOn = _currency->CheckSpend(_price);
    if (isOn && _condition) isOn = _condition->IsCorrect();
    SetIsOn(isOn);
}

void ConditionBuyButton::OnEnable() {
    if (_condition) _correctChanged = _condition->CorrectChanged().Connect(this, &ConditionBuyButton::OnCorrectChanged);
    DoubleBuyButton::OnEnable();
}

void ConditionBuyButton::OnDisable() {
    _correctChanged.Reset();
    DoubleBuyButton::OnDisable();
}

// The argument is ignored because the money must be checked again too: a condition that turns true
// does not switch on a button whose price is not covered.
void ConditionBuyButton::OnCorrectChanged(bool) {
    SetPurchasePossible();
}

}  // namespace Game::UI::Buttons
