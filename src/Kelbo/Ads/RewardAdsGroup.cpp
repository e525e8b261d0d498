// Rewarded ad requests and the wait for an ad.
#include "Kelbo/Ads/RewardAdsGroup.h"

#include <utility>

#include "Kelbo/Ads/Networks/AdsNetworks.h"
#include "Kelbo/Ads/UI/LoadingAds.h"

namespace Kelbo::Ads {

// A request is served at once when some network is ready; otherwise a routine opens the loading
// panel and polls the networks. Every wait ends in OnLoadingAdsClosed, reached through the panel's
// Closed event, by a newer request, or directly when there is no panel. The routine handle and the
// Closed subscription belong together: both are dropped there before a new wait sets them up
// again.
RewardAdsGroup::RewardAdsGroup(Networks::AdsNetworks* adsNetworks, UI::LoadingAds* loadingAds)
    : _adsNetworks(adsNetworks), _loadingAds(loadingAds) {}

void RewardAdsGroup::Init(bool isTestMode) {
    _isInitialized = true;
    _isTestMode = isTestMode;
}

bool RewardAdsGroup::IsReadyRewardAds() const {
    if (!_isInitialized) return false;
    const Networks::AdsNetworks* networks = _adsNetworks.Get();
    if (!networks) return false;
    for (const auto& network : *networks)
        if (network && network->IsReadyRewardAds()) return true;
    return false;
}

void RewardAdsGroup::ShowRewardAds(const std::function<void()>& callback) {
    Networks::AdsNetworks* networks = _adsNetworks.Get();
    if (!networks) return;
    // Each network asked gets its own copy of the callback, so one that refuses leaves it intact
    // for the next.
    for (const auto& network : *networks)
        if (network && network->ShowRewardAds(callback)) return;
}

void RewardAdsGroup::TryLoadingRewardAds(std::function<void()> callback) {
    if (IsReadyRewardAds()) {
        ShowRewardAds(callback);
        return;
    }
    // Ends any earlier wait first, so its callback is dropped and two routines never poll side by
    // side.
    OnLoadingAdsClosed();
    _loadingRewardAds = StartRoutine(LoadingRewardAds(std::move(callback)));
}

Engine::Routine RewardAdsGroup::LoadingRewardAds(std::function<void()> callback) {
    if (auto* panel = _loadingAds.Get()) {
        panel->Closed.Add(this, &RewardAdsGroup::OnLoadingAdsClosed);
        panel->Open();
    }
    // With 10 checks at 1.0 s apart, the networks are asked after 1 s, 2 s and so on up to 10 s.
    // The tenth pass brings this to 0 but still makes its check before giving up.
    int remaining = CheckCount;
    while (true) {
        co_await Engine::Seconds(CheckInterval);
        remaining -= 1;
        if (IsReadyRewardAds()) {
            ShowRewardAds(callback);
            break;
        }
        if (remaining <= 0) break;
    }
    // Closing raises Closed, which ends this wait; without a panel it is ended here.
    if (auto* panel = _loadingAds.Get())
        panel->Close();
    else
        OnLoadingAdsClosed();
}

void RewardAdsGroup::OnLoadingAdsClosed() {
    // Removed on every pass, so a later wait that adds the handler again does not have it called
    // twice for one Closed.
    if (auto* panel = _loadingAds.Get()) panel->Closed.Remove(this, &RewardAdsGroup::OnLoadingAdsClosed);
    if (_loadingRewardAds.IsRunning()) StopRoutine(_loadingRewardAds);
    _loadingRewardAds = {};
}

void RewardAdsGroup::OnDestroy() {
    if (auto* panel = _loadingAds.Get()) panel->Closed.Remove(this, &RewardAdsGroup::OnLoadingAdsClosed);
}

}  // namespace Kelbo::Ads
