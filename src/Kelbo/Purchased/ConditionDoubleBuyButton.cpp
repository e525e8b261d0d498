// Conditions gate the money buy button.
#include "Kelbo/Purchased/ConditionDoubleBuyButton.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Purchased {

void ConditionDoubleBuyButton::AddCondition(Common::ICondition* condition) {
    // The condition may outlive the button and is never unsubscribed: the handler holds the button weakly.
    Engine::Ref<ConditionDoubleBuyButton> self(this);
    condition->CorrectChanged().Add([self](bool) {
        if (ConditionDoubleBuyButton* button = self.Get()) button->OnConditionChanged();
    });
    _conditions.push_back(condition);
    SetPurchasePossible();
}

void ConditionDoubleBuyButton::SetPurchasePossible() {
    if (!_currency) return;
    bool isOn = _currency->CheckSpend(_price);
    for (Common::ICondition* condition : _conditions)
        if (!condition->IsCorrect()) isOn = false;
    SetIsOn(isOn);
}

// An inactive button catches up when it is enabled again.
void ConditionDoubleBuyButton::OnConditionChanged() {
    if (gameObject().ActiveInHierarchy()) SetPurchasePossible();
}

}  // namespace Kelbo::Purchased
