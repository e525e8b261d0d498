// Start-up of the mediation service and the rewarded requests made of it.
#include "Kelbo/Ads/Networks/Mediation/MediationAdsNetwork.h"

#include <utility>

#include "Kelbo/Ads/Networks/BannerAds.h"
#include "Kelbo/Ads/Networks/Mediation/RewardMediationAds.h"
#include "engine/Services/MainThreadAdsListener.h"
#include "engine/Services/Services.h"

namespace Kelbo::Ads::Networks::Mediation {

// Init starts the mediation service with this object behind a relay listener, and
// OnInitializationFinished then sets up the rewarded ads and the banner. Until that report
// arrives, both rewarded calls answer false without asking the service. Afterwards readiness is
// read from the service itself, while showing is handed to the RewardMediationAds component.
MediationAdsNetwork::MediationAdsNetwork(RewardMediationAds* rewardAds, BannerAds* banner, std::string appKey)
    : _rewardAds(rewardAds), _banner(banner), _appKey(std::move(appKey)) {}

MediationAdsNetwork::~MediationAdsNetwork() { Detach(); }

void MediationAdsNetwork::Init(bool isTestMode) {
    Engine::IAdsMediation& ads = Engine::Services::Ads();
    if (!_listener) _listener = Engine::MainThreadAdsListener::Create(this, nullptr, nullptr);
    ads.Initialize(_appKey, AdTypes, _listener);
    ads.SetTesting(isTestMode);
}

void MediationAdsNetwork::OnInitializationFinished(const std::vector<std::string>&) {
    // A second report would start the rewarded loads and the banner listener over again.
    if (_isInitialized) return;
    _isInitialized = true;
    if (auto* rewardAds = _rewardAds.Get()) rewardAds->Init();
    if (auto* banner = _banner.Get()) banner->Init(false);
}

bool MediationAdsNetwork::IsReadyRewardAds() {
    if (!_isInitialized) return false;
    const Engine::IAdsMediation& ads = Engine::Services::Ads();
    // Both answers are needed: a loaded video that CanShow refuses does not count as ready.
    return ads.IsLoaded(Engine::AdType::RewardedVideo) && ads.CanShow(Engine::AdType::RewardedVideo);
}

bool MediationAdsNetwork::ShowRewardAds(std::function<void()> callback) {
    if (!_isInitialized) return false;
    auto* rewardAds = _rewardAds.Get();
    // RewardAdsGroup asks the next network when this is false, so true has to mean that a video
    // started. A missing component gives false as well.
    return rewardAds && rewardAds->Show(std::move(callback));
}

void MediationAdsNetwork::OnDestroy() { Detach(); }

void MediationAdsNetwork::Detach() {
    // OnDestroy and the destructor both come here; the reset below turns the second call into a
    // no-op.
    if (!_listener) return;
    _listener->Detach();
    _listener.reset();
}

}  // namespace Kelbo::Ads::Networks::Mediation
