// Money buy button that also waits for every one of its conditions.
#pragma once

#include <vector>

#include "Kelbo/Common/ICondition.h"
#include "Kelbo/Purchased/DoubleBuyButton.h"

namespace Kelbo::Purchased {

class ConditionDoubleBuyButton : public DoubleBuyButton {
public:
    using DoubleBuyButton::DoubleBuyButton;

    // Conditions stay for the button's whole life; they are not owned.
    void AddCondition(Common::ICondition* condition);
    // On exactly when the currency covers the price and no condition is false.
    void SetPurchasePossible() override;

private:
    void OnConditionChanged();

    std::vector<Common::ICondition*> _conditions;
};

}  // namespace Kelbo::Purchased
