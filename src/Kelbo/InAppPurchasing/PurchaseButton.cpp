// Store product button: price text and one purchase at a time.
#include "Kelbo/InAppPurchasing/PurchaseButton.h"

namespace Kelbo::InAppPurchasing {

void PurchaseButton::Start() {
    _button = GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &PurchaseButton::OnClick);
}

// Drops the click binding and any store subscriptions still held, so that later events do not
// reach a destroyed button.
void PurchaseButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &PurchaseButton::OnClick);
    _button = nullptr;
    StopWaitingForPrice();
    StopPurchasing();
}

void PurchaseButton::SetProductId(const std::string& productId) {
    _productId = productId;
    KelboIAPListener* listener = KelboIAPListener::Instance();
    if (listener && listener->IsInitialized()) {
        StopWaitingForPrice();
        UpdatePrice();
        return;
    }
    // A second call before the store is ready keeps the one subscription; UpdatePrice reads
    // _productId when Initialized comes, so the latest id gets its price. With no listener nothing
    // is subscribed and the placeholder stays.
    if (listener && _priceListener.Get() != listener) {
        StopWaitingForPrice();
        _priceListener = listener;
        listener->Initialized.Add(this, &PurchaseButton::OnInitialized);
    }
    ShowPrice(NoPrice);
}

void PurchaseButton::OnInitialized() {
    StopWaitingForPrice();
    UpdatePrice();
}

void PurchaseButton::UpdatePrice() {
    KelboIAPListener* listener = KelboIAPListener::Instance();
    if (!listener || !listener->IsInitialized()) return;
    const std::optional<KelboProduct> product = listener->GetProduct(_productId);
    // A missing product and an empty price text both fall back to the placeholder.
    ShowPrice(product && !product->PriceValue().empty() ? product->PriceValue() : NoPrice);
}

void PurchaseButton::ShowPrice(const std::string& price) {
    if (auto* display = _priceDisplay.Get()) display->SetValue(price);
}

void PurchaseButton::OnClick() {
    // A switched-off purchase button sells nothing (a manager already bought).
    if (_productId.empty() || !IsActiveAndEnabled()) return;
    // A second click while the store is still answering would buy twice and take one answer for both.
    if (_isPurchasing) return;
    KelboIAPListener* listener = KelboIAPListener::Instance();
    if (!listener) return;
    // The flag, the id and both subscriptions are in place before Purchase, because the listener
    // may answer inside that call. Set afterwards, the flag would stay true and block every later
    // click.
    _isPurchasing = true;
    _purchasingId = _productId;
    _purchaseListener = listener;
    listener->Purchased.Add(this, &PurchaseButton::OnPurchased);
    listener->PurchaseFailed.Add(this, &PurchaseButton::OnPurchaseFailed);
    const std::string productId = _purchasingId;  // an answer during the call clears the member
    listener->Purchase(productId);
}

void PurchaseButton::OnPurchased(std::string productId) {
    // Compared with the id taken at the click, not _productId, which SetProductId may have changed
    // since: after a click on "a" and a switch to "b", the answer for "a" still counts.
    if (productId != _purchasingId) return;
    // Cleared before raising, so a handler of Purchased already sees IsPurchasing as false.
    StopPurchasing();
    Purchased.Raise();
}

void PurchaseButton::OnPurchaseFailed(std::string productId) {
    if (productId != _purchasingId) return;
    StopPurchasing();
}

void PurchaseButton::StopWaitingForPrice() {
    // Unsubscribes from the remembered listener rather than the current Instance(), which may
    // differ; without a wait in progress this does nothing.
    if (KelboIAPListener* listener = _priceListener.Get())
        listener->Initialized.Remove(this, &PurchaseButton::OnInitialized);
    _priceListener = nullptr;
}

void PurchaseButton::StopPurchasing() {
    if (KelboIAPListener* listener = _purchaseListener.Get()) {
        listener->Purchased.Remove(this, &PurchaseButton::OnPurchased);
        listener->PurchaseFailed.Remove(this, &PurchaseButton::OnPurchaseFailed);
    }
    _purchaseListener = nullptr;
    _purchasingId.clear();
    _isPurchasing = false;
}

}  // namespace Kelbo::InAppPurchasing
