// Rewarded video requests and the service's rewarded-video callbacks.
#include "Kelbo/Ads/Networks/Mediation/RewardMediationAds.h"

#include <utility>

#include "engine/Services/MainThreadAdsListener.h"
#include "engine/Services/Services.h"

namespace Kelbo::Ads::Networks::Mediation {

namespace {
constexpr int RewardedVideo = Engine::AdType::RewardedVideo;
}

RewardMediationAds::~RewardMediationAds() { Detach(); }

void RewardMediationAds::Init() {
    Engine::IAdsMediation& ads = Engine::Services::Ads();
    ads.SetAutoCache(RewardedVideo, false);
    if (!_listener) _listener = Engine::MainThreadAdsListener::Create(nullptr, this, nullptr);
    ads.SetRewardedVideoListener(_listener);
    Cache();
}

void RewardMediationAds::Cache() {
    _loadingAdsType = Kelbo::Ads::LoadingAdsType::Loading;
    Engine::Services::Ads().Cache(RewardedVideo);
}

bool RewardMediationAds::IsReadyAds() const {
    const Engine::IAdsMediation& ads = Engine::Services::Ads();
    return ads.IsLoaded(RewardedVideo) && ads.CanShow(RewardedVideo);
}

bool RewardMediationAds::Show(std::function<void()> giveReward) {
    // A reward left by an earlier show that never finished must not be paid by this one's callbacks.
    _onGiveReward = nullptr;
    if (IsReadyAds()) {
        _onGiveReward = std::move(giveReward);
        if (Engine::Services::Ads().Show(RewardedVideo)) return true;
        _onGiveReward = nullptr;
        return false;
    }
    if (_loadingAdsType == Kelbo::Ads::LoadingAdsType::Error) Cache();
    return false;
}

// Readiness is always asked of the service, so the load type only decides whether Show starts a new load.
void RewardMediationAds::OnRewardedVideoLoaded(bool) { _loadingAdsType = Kelbo::Ads::LoadingAdsType::Loading; }

void RewardMediationAds::OnRewardedVideoFailedToLoad() { _loadingAdsType = Kelbo::Ads::LoadingAdsType::Error; }

void RewardMediationAds::OnRewardedVideoShowFailed() { Cache(); }

void RewardMediationAds::OnRewardedVideoClosed(bool) { Cache(); }

// Taken before it runs: a repeated or late "finished" pays nothing more.
void RewardMediationAds::OnRewardedVideoFinished(double, const std::string&) {
    std::function<void()> giveReward = std::exchange(_onGiveReward, nullptr);
    if (giveReward) giveReward();
}

void RewardMediationAds::OnDestroy() { Detach(); }

void RewardMediationAds::Detach() {
    if (!_listener) return;
    _listener->Detach();
    _listener.reset();
}

}  // namespace Kelbo::Ads::Networks::Mediation
