// One ad network: its banner and its rewarded video.
#pragma once

#include <functional>

#include "engine/Core/Component.h"

namespace Kelbo::Ads::Networks {

class BannerAds;

class AdsNetwork : public Engine::Component {
public:
    virtual BannerAds* Banner() = 0;
    virtual void Init(bool isTestMode) = 0;
    virtual bool IsReadyRewardAds() = 0;
    // True when the network started showing an ad; callback grants the reward once it was watched to the end.
    virtual bool ShowRewardAds(std::function<void()> callback) = 0;
};

}  // namespace Kelbo::Ads::Networks
