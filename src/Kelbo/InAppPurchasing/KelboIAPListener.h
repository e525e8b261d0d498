// The one way to the store for products bought with real money. Every purchase completes at once, and no
// product has a price text yet, so the buttons show their placeholder.
#pragma once

#include <optional>
#include <string>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/InAppPurchasing/KelboProduct.h"
#include "engine/Core/Event.h"

namespace Kelbo::InAppPurchasing {

class KelboIAPListener : public Common::SingletonBehaviour<KelboIAPListener> {
public:
    // The products and their prices are known.
    Engine::Event<> Initialized;
    // A purchase was asked for.
    Engine::Event<> Purchasing;
    // The purchase of this product is complete.
    Engine::Event<std::string> Purchased;
    // The purchase of this product was refused.
    Engine::Event<std::string> PurchaseFailed;

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    // None: no product information is available.
    virtual std::optional<KelboProduct> GetProduct(const std::string& productId);
    // Purchasing, then Purchased, before it returns.
    virtual void Purchase(const std::string& productId);

protected:
    void OnPurchasing();
    void OnPurchased(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);
    void OnInitialized();

private:
    bool _isInitialized = false;
};

}  // namespace Kelbo::InAppPurchasing
