// The mediation service's bottom banner. The service's callbacks reach it on the main thread only, through a
// main-thread relay.
#pragma once

#include <memory>

#include "Kelbo/Ads/Networks/BannerAds.h"
#include "engine/Services/IAdsMediation.h"

namespace Engine {
class MainThreadAdsListener;
}

namespace Kelbo::Ads::Networks::Mediation {

class BannerMediationAds : public BannerAds, public Engine::IBannerListener {
public:
    // The room the banner is given on screen, whatever height the service reports.
    static constexpr float BannerHeight = 350.0f;

    BannerMediationAds() = default;
    ~BannerMediationAds() override;

    void Init(bool isTestMode) override;
    void Load() override;
    // Takes the banner off screen; it no longer counts as shown.
    void Hide() override;
    Kelbo::Ads::BannerData GetData() override { return _bannerData; }

    void OnDestroy() override;

    void OnBannerLoaded(int height, bool precache) override;
    void OnBannerFailedToLoad() override;

private:
    void Detach();

    Kelbo::Ads::BannerData _bannerData;
    std::shared_ptr<Engine::MainThreadAdsListener> _listener;
};

}  // namespace Kelbo::Ads::Networks::Mediation
