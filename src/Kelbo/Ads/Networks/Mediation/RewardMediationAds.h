// Rewarded video of the mediation service. The service's callbacks reach it on the main thread only, through
// a main-thread relay; the reward of a show is paid at most once.
#pragma once

#include <functional>
#include <memory>

#include "Kelbo/Ads/LoadingAdsType.h"
#include "engine/Core/Component.h"
#include "engine/Services/IAdsMediation.h"

namespace Engine {
class MainThreadAdsListener;
}

namespace Kelbo::Ads::Networks::Mediation {

class RewardMediationAds : public Engine::Component, public Engine::IRewardedVideoListener {
public:
    RewardMediationAds() = default;
    ~RewardMediationAds() override;

    Kelbo::Ads::LoadingAdsType LoadingAdsType() const { return _loadingAdsType; }
    // A reward is waiting for the show under way to finish.
    bool HasPendingReward() const { return static_cast<bool>(_onGiveReward); }

    // Caching by hand, this object as the rewarded-video listener, and a first video cached.
    void Init();
    bool IsReadyAds() const;
    // True when a video started; giveReward is kept for that show alone.
    bool Show(std::function<void()> giveReward);

    void OnDestroy() override;

    void OnRewardedVideoLoaded(bool precache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoFinished(double amount, const std::string& currency) override;
    void OnRewardedVideoClosed(bool finished) override;

private:
    void Cache();
    void Detach();

    Kelbo::Ads::LoadingAdsType _loadingAdsType = Kelbo::Ads::LoadingAdsType::Error;
    std::function<void()> _onGiveReward;
    std::shared_ptr<Engine::MainThreadAdsListener> _listener;
};

}  // namespace Kelbo::Ads::Networks::Mediation
