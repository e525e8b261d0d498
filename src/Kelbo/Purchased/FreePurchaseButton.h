// A purchase button that costs nothing: a click only announces the purchase.
#pragma once

#include "Kelbo/Purchased/PurchaseButton.h"

namespace Kelbo::Purchased {

class FreePurchaseButton : public PurchaseButton {
public:
    explicit FreePurchaseButton(Engine::Button* button) : PurchaseButton(button) {}

    Engine::Sink<>& Purchased() override { return _purchased; }
    void Purchase() override { _purchased.Raise(); }

private:
    Engine::Event<> _purchased;
};

}  // namespace Kelbo::Purchased
