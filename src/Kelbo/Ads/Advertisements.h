// The ads layer of the scene: the networks, the rewarded group and the banner group, initialised when created.
#pragma once

#include "Kelbo/Ads/BannerAdsGroup.h"
#include "Kelbo/Ads/RewardAdsGroup.h"
#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Ads::Networks {
class AdsNetworks;
}

namespace Kelbo::Ads {

class Advertisements : public Kelbo::Common::SingletonBehaviour<Advertisements> {
public:
    // isTestMode comes from the ads settings (see MediationSettings).
    Advertisements(Networks::AdsNetworks* adsNetworks, RewardAdsGroup* rewardAdsGroup, BannerAdsGroup* bannerAdsGroup,
                   bool isTestMode);

    RewardAdsGroup* RewardAds() const { return _rewardAdsGroup.Get(); }
    BannerAdsGroup* BannerAds() const { return _bannerAdsGroup.Get(); }
    bool IsTestMode() const { return _isTestMode; }

    // The networks first, then the rewarded group with the same test mode.
    void Init();

protected:
    void OnAwake() override { Init(); }

private:
    Engine::Ref<Networks::AdsNetworks> _adsNetworks;
    Engine::Ref<RewardAdsGroup> _rewardAdsGroup;
    Engine::Ref<BannerAdsGroup> _bannerAdsGroup;
    bool _isTestMode = false;
};

}  // namespace Kelbo::Ads
