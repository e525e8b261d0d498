// Following ad removal.
#include "Kelbo/Ads/Disabling/DisabledAdsState.h"

#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Kelbo::Ads::Disabling {

void DisabledAdsState::Awake() {
    DisabledAds* disabledAds = DisabledAds::Instance();
    if (!disabledAds) {
        Engine::Log::Warning("[DisabledAdsState] '", gameObject().Name(), "' is created before ad removal exists");
        return;
    }
    SetIsOn(disabledAds->IsPurchased());
    if (disabledAds->IsPurchased()) return;
    _disabledAds = disabledAds;
    _disabledAds->Purchased.Add(this, &DisabledAdsState::OnPurchased);
}

void DisabledAdsState::OnPurchased() {
    _disabledAds->Purchased.Remove(this, &DisabledAdsState::OnPurchased);
    SetIsOn(_disabledAds->IsPurchased());
    _disabledAds = nullptr;
}

void DisabledAdsState::OnDestroy() {
    // Only while that ad removal is still the live one: the state tree may have gone first.
    if (_disabledAds && DisabledAds::Instance() == _disabledAds)
        _disabledAds->Purchased.Remove(this, &DisabledAdsState::OnPurchased);
    _disabledAds = nullptr;
}

}  // namespace Kelbo::Ads::Disabling
