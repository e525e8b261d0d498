// Scriptable store for tests: initialisation and every purchase wait until the test tells them to answer;
// each product has its scripted answer (completion by default).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Services/IStore.h"

namespace Engine {

class FakeStore : public IStore {
public:
    struct Answer {
        bool completes = true;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        static Answer Complete() { return Answer{}; }
        static Answer Fail(PurchaseFailureReason why) { return Answer{false, why}; }
    };

    void Initialize(const std::vector<std::string>& productIds) override;
    bool IsInitialized() const override { return initialized_; }
    const StoreProduct* GetProduct(const std::string& productId) const override;
    std::vector<StoreProduct> Products() const override { return products_; }
    void Purchase(const std::string& productId) override;

    Sink<>& Initialized() override { return initializedEvent_; }
    Sink<std::string>& PurchaseCompleted() override { return completed_; }
    Sink<std::string, PurchaseFailureReason>& PurchaseFailed() override { return failed_; }

    // Finishes initialisation with these products and raises Initialized.
    void CompleteInitialization(std::vector<StoreProduct> products);
    void SetAnswer(const std::string& productId, Answer answer) { answers_[productId] = answer; }
    // Answers the oldest waiting purchase of the product; false when none waits.
    bool AnswerPurchase(const std::string& productId);
    // Answers every waiting purchase in request order; returns how many.
    int AnswerAll();

    const std::vector<std::string>& RequestedProductIds() const { return requestedIds_; }
    int InitializeCalls() const { return initializeCalls_; }
    const std::vector<std::string>& PurchaseRequests() const { return requests_; }
    const std::vector<std::string>& WaitingPurchases() const { return waiting_; }

private:
    void Deliver(const std::string& productId);

    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::vector<std::string> requestedIds_;
    std::vector<StoreProduct> products_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    std::vector<std::string> waiting_;
    Event<> initializedEvent_;
    Event<std::string> completed_;
    Event<std::string, PurchaseFailureReason> failed_;
};

}  // namespace Engine
