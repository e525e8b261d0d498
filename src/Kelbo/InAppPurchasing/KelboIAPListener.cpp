// Store facade: purchases complete as they are asked for.
#include "Kelbo/InAppPurchasing/KelboIAPListener.h"

namespace Kelbo::InAppPurchasing {

// The answer is the same for any id, so callers need a fallback; PurchaseButton shows its NoPrice
// text.
std::optional<KelboProduct> KelboIAPListener::GetProduct(const std::string&) {
    return std::nullopt;
}

// Both events are raised inside this call, so a handler has to be subscribed beforehand to hear
// the answer.
void KelboIAPListener::Purchase(const std::string& productId) {
    OnPurchasing();
    OnPurchased(productId);
}

void KelboIAPListener::OnPurchasing() {
    Purchasing.Raise();
}
void KelboIAPListener::OnPurchased(const std::string& productId) {
    Purchased.Raise(productId);
}
void KelboIAPListener::OnPurchaseFailed(const std::string& productId) {
    PurchaseFailed.Raise(productId);
}
void KelboIAPListener::OnInitialized() {
    Initialized.Raise();
}

}  // namespace Kelbo::InAppPurchasing
