// Desktop stand-in for the store: a local test store over a product table given at start-up. No money moves;
// a policy decides each purchase (confirm all by default; the window can ask the player instead). Like a
// platform's, every answer (initialised, completed, failed) comes through the main-thread dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Services/IStore.h"

namespace Engine {

enum class PurchaseDecision { Confirm, Cancel, Decline };

// Called for each purchase; answers through decide, at once or later, on the main thread. Only the first
// answer counts.
using PurchasePolicy = std::function<void(const StoreProduct& product, std::function<void(PurchaseDecision)> decide)>;

class DesktopStore : public IStore {
public:
    explicit DesktopStore(std::vector<StoreProduct> catalogue, PurchasePolicy policy = ConfirmAll());
    ~DesktopStore() override;

    static PurchasePolicy ConfirmAll();
    void SetPolicy(PurchasePolicy policy);

    void Initialize(const std::vector<std::string>& productIds) override;
    bool IsInitialized() const override { return initialized_; }
    const StoreProduct* GetProduct(const std::string& productId) const override;
    std::vector<StoreProduct> Products() const override { return products_; }
    void Purchase(const std::string& productId) override;

    Sink<>& Initialized() override { return initializedEvent_; }
    Sink<std::string>& PurchaseCompleted() override { return completed_; }
    Sink<std::string, PurchaseFailureReason>& PurchaseFailed() override { return failed_; }

private:
    // Runs work on the next drain, unless the store is gone by then.
    void Later(std::function<void(DesktopStore&)> work);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Decide(const std::string& productId, PurchaseDecision decision);

    std::vector<StoreProduct> catalogue_;
    std::vector<StoreProduct> products_;
    PurchasePolicy policy_;
    std::set<std::string> pending_;
    bool initialized_ = false;
    std::shared_ptr<DesktopStore*> self_;  // late answers check that the store still exists
    Event<> initializedEvent_;
    Event<std::string> completed_;
    Event<std::string, PurchaseFailureReason> failed_;
};

}  // namespace Engine
