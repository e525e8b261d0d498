// Local test store: products from the table, purchases decided by the policy.
#include "engine/Services/DesktopStore.h"

#include <algorithm>
#include <utility>

#include "engine/System/Log.h"
#include "engine/System/MainThread.h"

namespace Engine {

// Answers store requests from an in-memory product table. Initialize copies the requested
// catalogue rows into products_, Purchase looks the product up there and asks the policy, and
// Decide raises the outcome. Events go out through Later, which posts to the main thread, so a
// purchase reaches the policy only after the work queued by Initialize has run. self_ is a shared
// cell holding the store's address; queued work keeps only a weak reference to it and does nothing
// once the store is gone.
DesktopStore::DesktopStore(std::vector<StoreProduct> catalogue, PurchasePolicy policy)
    : catalogue_(std::move(catalogue)), policy_(std::move(policy)), self_(std::make_shared<DesktopStore*>(this)) {
    // Calling an empty std::function throws, so policy_ is never left empty, here or in SetPolicy.
    if (!policy_) policy_ = ConfirmAll();
}

// Work that has already locked its weak pointer keeps the cell alive, so the address is cleared as
// well as released.
DesktopStore::~DesktopStore() { *self_ = nullptr; }

PurchasePolicy DesktopStore::ConfirmAll() {
    return [](const StoreProduct&, std::function<void(PurchaseDecision)> decide) { decide(PurchaseDecision::Confirm); };
}

void DesktopStore::SetPolicy(PurchasePolicy policy) { policy_ = policy ? std::move(policy) : ConfirmAll(); }

// The result follows the order of the request, not of the catalogue: asking for a, b, a from a
// table of b, a gives a, b.
void DesktopStore::Initialize(const std::vector<std::string>& productIds) {
    std::vector<StoreProduct> found;
    for (const std::string& id : productIds) {
        auto asked = [&id](const StoreProduct& p) { return p.id == id; };
        if (std::any_of(found.begin(), found.end(), asked)) continue;  // asked twice
        auto it = std::find_if(catalogue_.begin(), catalogue_.end(), asked);
        if (it != catalogue_.end()) found.push_back(*it);
        else Log::Warning("test store: no product \"", id, "\" in the table");
    }
    Later([found = std::move(found)](DesktopStore& store) {
        // The list is replaced, not extended, so pointers handed out by GetProduct do not survive
        // another initialisation. List and flag are set before the event so that a listener can
        // purchase at once.
        store.products_ = found;
        store.initialized_ = true;
        Log::Info("test store: initialised with ", found.size(), " products");
        store.initializedEvent_.Raise();
    });
}

const StoreProduct* DesktopStore::GetProduct(const std::string& productId) const {
    for (const StoreProduct& p : products_)
        if (p.id == productId) return &p;
    return nullptr;
}

void DesktopStore::Later(std::function<void(DesktopStore&)> work) {
    std::weak_ptr<DesktopStore*> weak = self_;
    MainThread::Post([weak, work = std::move(work)] {
        auto self = weak.lock();
        if (self && *self) work(**self);
    });
}

void DesktopStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Later([productId, reason](DesktopStore& store) { store.failed_.Raise(productId, reason); });
}

void DesktopStore::Purchase(const std::string& productId) {
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    const StoreProduct* product = GetProduct(productId);
    if (!product) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    // insert reports false when the id is already in the set, and the earlier purchase stays
    // pending. The id is held until Decide runs.
    if (!pending_.insert(productId).second) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);

    // Shared, because std::function copies its target: all copies of decide must see the same
    // flag.
    auto answered = std::make_shared<bool>(false);
    // The policy's reference points at this local, so a policy that answers after returning must
    // keep its own copy.
    const StoreProduct copy = *product;
    policy_(copy, [weak = std::weak_ptr<DesktopStore*>(self_), answered, productId](PurchaseDecision decision) {
        auto self = weak.lock();
        if (*answered || !self || !*self) return;
        *answered = true;
        (*self)->Later([productId, decision](DesktopStore& store) { store.Decide(productId, decision); });
    });
}

void DesktopStore::Decide(const std::string& productId, PurchaseDecision decision) {
    // Released before the events are raised, so a listener may buy the same product again straight
    // away.
    pending_.erase(productId);
    switch (decision) {
        case PurchaseDecision::Confirm:
            Log::Info("test store: purchase of \"", productId, "\" confirmed (no payment in the test store)");
            completed_.Raise(productId);
            break;
        case PurchaseDecision::Cancel:
            Log::Info("test store: purchase of \"", productId, "\" cancelled");
            failed_.Raise(productId, PurchaseFailureReason::UserCancelled);
            break;
        case PurchaseDecision::Decline:
            Log::Info("test store: purchase of \"", productId, "\" declined");
            failed_.Raise(productId, PurchaseFailureReason::PaymentDeclined);
            break;
    }
}

}  // namespace Engine
