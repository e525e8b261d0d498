// Store facade: follows the platform store's answers and passes them on by product id.
#include "Kelbo/InAppPurchasing/KelboIAPListener.h"

#include "engine/Services/Services.h"
#include "engine/System/Log.h"

namespace Kelbo::InAppPurchasing {

void KelboIAPListener::OnAwake() {
    if (!_store) _store = &Engine::Services::Store();
    _subscribedStore = _store;
    _store->Initialized().Add(this, &KelboIAPListener::OnStoreInitialized);
    _store->PurchaseCompleted().Add(this, &KelboIAPListener::OnStorePurchaseCompleted);
    _store->PurchaseFailed().Add(this, &KelboIAPListener::OnStorePurchaseFailed);
    if (_store->IsInitialized()) OnStoreInitialized();
}

void KelboIAPListener::OnDestroy() {
    if (!_subscribedStore) return;
    _subscribedStore->Initialized().Remove(this, &KelboIAPListener::OnStoreInitialized);
    _subscribedStore->PurchaseCompleted().Remove(this, &KelboIAPListener::OnStorePurchaseCompleted);
    _subscribedStore->PurchaseFailed().Remove(this, &KelboIAPListener::OnStorePurchaseFailed);
    _subscribedStore = nullptr;
}

void KelboIAPListener::InitializeStore(const std::vector<std::string>& productIds) {
    if (_subscribedStore) _subscribedStore->Initialize(productIds);
}

std::optional<KelboProduct> KelboIAPListener::GetProduct(const std::string& productId) {
    if (!_subscribedStore) return std::nullopt;
    const Engine::StoreProduct* product = _subscribedStore->GetProduct(productId);
    if (!product) return std::nullopt;
    return KelboProduct(product->localizedPriceString);
}

void KelboIAPListener::Purchase(const std::string& productId) {
    OnPurchasing();
    // Without the store's answers nothing could confirm the purchase.
    if (!_subscribedStore) {
        OnPurchaseFailed(productId);
        return;
    }
    _subscribedStore->Purchase(productId);
}

void KelboIAPListener::OnStoreInitialized() {
    _isInitialized = true;
    OnInitialized();
}

void KelboIAPListener::OnStorePurchaseCompleted(std::string productId) { OnPurchased(productId); }

void KelboIAPListener::OnStorePurchaseFailed(std::string productId, Engine::PurchaseFailureReason reason) {
    Engine::Log::Info("purchase of \"", productId, "\" not completed (reason ", static_cast<int>(reason), ")");
    OnPurchaseFailed(productId);
}

void KelboIAPListener::OnPurchasing() { Purchasing.Raise(); }
void KelboIAPListener::OnPurchased(const std::string& productId) { Purchased.Raise(productId); }
void KelboIAPListener::OnPurchaseFailed(const std::string& productId) { PurchaseFailed.Raise(productId); }
void KelboIAPListener::OnInitialized() { Initialized.Raise(); }

}  // namespace Kelbo::InAppPurchasing
