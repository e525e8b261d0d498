// In-app purchases of the phone platform: a product catalogue with price texts and purchases by product id.
#pragma once

#include <string>
#include <vector>

#include "engine/Core/Event.h"

namespace Engine {

struct StoreProduct {
    std::string id;
    std::string localizedPriceString;  // ready to show, currency included
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,  // the store is not initialised
    ProductUnavailable = 1,
    ExistingPurchasePending = 2,
    UserCancelled = 3,
    PaymentDeclined = 4,
    Unknown = 5,
};

class IStore {
public:
    virtual ~IStore() = default;

    // Asks the store for these products; Initialized follows once their prices are known.
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    virtual bool IsInitialized() const = 0;
    // Null when the store does not know the product (or is not initialised).
    virtual const StoreProduct* GetProduct(const std::string& productId) const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    // Completion, failure and cancel (a failure with UserCancelled) follow, each with the product id.
    virtual void Purchase(const std::string& productId) = 0;

    virtual Sink<>& Initialized() = 0;
    virtual Sink<std::string>& PurchaseCompleted() = 0;
    virtual Sink<std::string, PurchaseFailureReason>& PurchaseFailed() = 0;
};

}  // namespace Engine
