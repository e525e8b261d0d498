// A placeholder network banner: every load reports no room taken and fails, so the group moves on.
#pragma once

#include "Kelbo/Ads/Networks/BannerAds.h"

namespace Kelbo::Ads::Networks {

class EmptyBannerAds : public BannerAds {
public:
    void Init(bool) override {}
    void Load() override;
    void Hide() override {}
    Kelbo::Ads::BannerData GetData() override { return {}; }
};

}  // namespace Kelbo::Ads::Networks
