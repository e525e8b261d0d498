// Placeholder banner loads.
#include "Kelbo/Ads/Networks/EmptyBannerAds.h"

namespace Kelbo::Ads::Networks {

// Its load type is never set, so the outcome reads Error.
void EmptyBannerAds::Load() {
    RaiseLoading({0.0f, 0.0f});
    RaiseLoaded(LoadingAdsType());
}

}  // namespace Kelbo::Ads::Networks
