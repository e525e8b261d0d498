// Start-up of the ads layer.
#include "Kelbo/Ads/Advertisements.h"

#include "Kelbo/Ads/BannerAdsGroup.h"
#include "Kelbo/Ads/Networks/AdsNetworks.h"
#include "Kelbo/Ads/RewardAdsGroup.h"

namespace Kelbo::Ads {

// Holds the scene's ads objects and starts the networks and the rewarded group with one shared
// test mode, passing over either if it is gone.
Advertisements::Advertisements(Networks::AdsNetworks* adsNetworks, RewardAdsGroup* rewardAdsGroup,
                               BannerAdsGroup* bannerAdsGroup, bool isTestMode)
    : _adsNetworks(adsNetworks), _rewardAdsGroup(rewardAdsGroup), _bannerAdsGroup(bannerAdsGroup), _isTestMode(isTestMode) {}

void Advertisements::Init() {
    if (auto* networks = _adsNetworks.Get()) networks->Init(_isTestMode);
    // The banner group gets no call here: its loading begins with its own Show.
    if (auto* rewardAds = _rewardAdsGroup.Get()) rewardAds->Init(_isTestMode);
}

}  // namespace Kelbo::Ads
