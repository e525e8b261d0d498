// The one way to the platform store for products bought with real money: prices, and purchases that count
// only once the store confirms them. Every answer names its product.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/InAppPurchasing/KelboProduct.h"
#include "engine/Core/Event.h"
#include "engine/Services/IStore.h"

namespace Kelbo::InAppPurchasing {

class KelboIAPListener : public Common::SingletonBehaviour<KelboIAPListener> {
public:
    // Null uses the platform store of Engine::Services when the listener is created; either way the store
    // must outlive the listener (install the services before the scene, not while it runs).
    explicit KelboIAPListener(Engine::IStore* store = nullptr) : _store(store) {}

    // The store knows the products and their prices.
    Engine::Event<> Initialized;
    // A purchase was asked of the store; its answer follows later.
    Engine::Event<> Purchasing;
    // The store confirmed the purchase of this product.
    Engine::Event<std::string> Purchased;
    // The store refused, or the player cancelled, the purchase of this product.
    Engine::Event<std::string> PurchaseFailed;

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    // Asks the store for the products the game sells; Initialized follows once it has their prices.
    void InitializeStore(const std::vector<std::string>& productIds);
    // None while the store does not know the product.
    virtual std::optional<KelboProduct> GetProduct(const std::string& productId);
    virtual void Purchase(const std::string& productId);

    void OnDestroy() override;

protected:
    void OnAwake() override;

    void OnPurchasing();
    void OnPurchased(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);
    void OnInitialized();

private:
    void OnStoreInitialized();
    void OnStorePurchaseCompleted(std::string productId);
    void OnStorePurchaseFailed(std::string productId, Engine::PurchaseFailureReason reason);

    bool _isInitialized = false;
    Engine::IStore* _store;
    Engine::IStore* _subscribedStore = nullptr;
};

}  // namespace Kelbo::InAppPurchasing
