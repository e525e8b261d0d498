// Click binding of the purchase buttons.
#include "Kelbo/Purchased/PurchaseButton.h"

namespace Kelbo::Purchased {

void PurchaseButton::Awake() {
    _boundButton = _button;
    if (Engine::Button* button = _boundButton.Get()) button->onClick.Add(this, &PurchaseButton::Purchase);
}

void PurchaseButton::OnDestroy() {
    if (Engine::Button* button = _boundButton.Get()) button->onClick.Remove(this, &PurchaseButton::Purchase);
    _boundButton = nullptr;
}

}  // namespace Kelbo::Purchased
