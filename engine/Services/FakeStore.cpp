// Fake store: purchases queue until answered with the product's scripted answer.
#include "engine/Services/FakeStore.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Holds back answers until the test asks for them. A purchase joins two lists: requests_, which
// keeps the full history, and waiting_, from which the answering calls remove entries. Deliver
// then raises the completed or failed event according to the answer scripted at that moment.
void FakeStore::Initialize(const std::vector<std::string>& productIds) {
    ++initializeCalls_;
    requestedIds_ = productIds;
}

void FakeStore::CompleteInitialization(std::vector<StoreProduct> products) {
    products_ = std::move(products);
    initialized_ = true;
    initializedEvent_.Raise();
}

// The pointer refers into products_, so a later CompleteInitialization makes it invalid.
const StoreProduct* FakeStore::GetProduct(const std::string& productId) const {
    for (const StoreProduct& p : products_)
        if (p.id == productId) return &p;
    return nullptr;
}

void FakeStore::Purchase(const std::string& productId) {
    requests_.push_back(productId);
    waiting_.push_back(productId);
}

bool FakeStore::AnswerPurchase(const std::string& productId) {
    auto it = std::find(waiting_.begin(), waiting_.end(), productId);
    if (it == waiting_.end()) return false;
    // Erased before the event is raised, because a handler that purchases again appends to
    // waiting_ and could invalidate the iterator.
    waiting_.erase(it);
    Deliver(productId);
    return true;
}

int FakeStore::AnswerAll() {
    int answered = 0;
    // Purchases made by the handlers themselves wait for the next call.
    std::vector<std::string> batch;
    batch.swap(waiting_);
    for (const std::string& id : batch) {
        Deliver(id);
        ++answered;
    }
    return answered;
}

void FakeStore::Deliver(const std::string& productId) {
    auto it = answers_.find(productId);
    const Answer answer = it == answers_.end() ? Answer::Complete() : it->second;
    if (answer.completes) completed_.Raise(productId);
    else failed_.Raise(productId, answer.reason);
}

}  // namespace Engine
