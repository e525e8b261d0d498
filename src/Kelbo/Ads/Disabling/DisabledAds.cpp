// Ad removal and its save record.
#include "Kelbo/Ads/Disabling/DisabledAds.h"

namespace Kelbo::Ads::Disabling {

DisabledAds::DisabledAds(const DisabledAdsStateData& data)
    : _isPurchased(data.IsPurchased), _adsCoupons(data.AdsCouponsCount) {
    SetInstance(this);
    // A player who paid for ad removal gets no full-screen ads, in this run or a later one.
    _fullScreenAdState.SetIsActive(!_isPurchased);
}

void DisabledAds::Purchase() {
    _isPurchased = true;
    _fullScreenAdState.SetIsActive(false);
    Purchased.Raise();
}

DisabledAdsStateData DisabledAds::GetStateData() const { return {_isPurchased, _adsCoupons.Value()}; }

}  // namespace Kelbo::Ads::Disabling
