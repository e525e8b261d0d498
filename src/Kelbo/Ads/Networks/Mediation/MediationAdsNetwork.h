// The ads network over the mediation service: rewarded video and the bottom banner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kelbo/Ads/Networks/AdsNetwork.h"
#include "Kelbo/Ads/Networks/BannerAds.h"
#include "engine/Core/Ref.h"
#include "engine/Services/IAdsMediation.h"

namespace Engine {
// The network declared here listens for the service's start-up report and forwards rewarded
// requests and banner access to two components it refers to but does not own. Its initialised flag
// gates the rewarded calls, and the relay listener is the one link through which the service
// reaches it.
class MainThreadAdsListener;
}

namespace Kelbo::Ads::Networks::Mediation {

class RewardMediationAds;

class MediationAdsNetwork : public AdsNetwork, public Engine::IAdsInitializationListener {
public:
    // Rewarded video and the bottom banner.
    static constexpr int AdTypes = Engine::AdType::RewardedVideo | Engine::AdType::BannerBottom;

    // appKey comes from MediationSettings.
    MediationAdsNetwork(RewardMediationAds* rewardAds, BannerAds* banner, std::string appKey);
    ~MediationAdsNetwork() override;

    BannerAds* Banner() override { return _banner.Get(); }
    void Init(bool isTestMode) override;
    bool IsReadyRewardAds() override;
    bool ShowRewardAds(std::function<void()> callback) override;
    bool IsInitialized() const { return _isInitialized; }

    void OnDestroy() override;

    void OnInitializationFinished(const std::vector<std::string>& errors) override;

private:
    void Detach();

    Engine::Ref<RewardMediationAds> _rewardAds;
    Engine::Ref<BannerAds> _banner;
    std::string _appKey;
    // Turns true at the first start-up report and is not cleared again, not even by OnDestroy.
    bool _isInitialized = false;
    // Made by Init and dropped by Detach; null means that no relay is attached.
    std::shared_ptr<Engine::MainThreadAdsListener> _listener;
};

}  // namespace Kelbo::Ads::Networks::Mediation
