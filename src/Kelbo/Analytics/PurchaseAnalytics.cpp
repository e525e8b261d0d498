// Purchase events of a buy button.
#include "Kelbo/Analytics/PurchaseAnalytics.h"

#include "Kelbo/Analytics/AnalyticsService.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Kelbo::Analytics {

// Sends one analytics event for each purchase raised while this component is enabled: Awake looks
// up the purchase once, and OnEnable and OnDisable add and remove the same subscription.
void PurchaseAnalytics::Awake() {
    _purchase = GetComponent<Kelbo::Purchased::IPurchase<>>();
    if (!_purchase) Engine::Log::Warning("[PurchaseAnalytics] '", gameObject().Name(), "' has no purchase to report");
}

void PurchaseAnalytics::OnEnable() {
    if (auto* purchase = _purchase.Get()) purchase->Purchased().Add(this, &PurchaseAnalytics::OnPurchased);
}

void PurchaseAnalytics::OnDisable() {
    // Without this a disabled component would go on reporting.
    if (auto* purchase = _purchase.Get()) purchase->Purchased().Remove(this, &PurchaseAnalytics::OnPurchased);
}

void PurchaseAnalytics::OnPurchased() { AnalyticsService::Track(_event); }

}  // namespace Kelbo::Analytics
