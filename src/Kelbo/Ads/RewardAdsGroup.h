// Rewarded ads over the networks in priority order; when none is ready, waits up to 10 s behind a loading panel.
#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace Kelbo::Ads::Networks {
class AdsNetworks;
}
namespace Kelbo::Ads::UI {
class LoadingAds;
}

namespace Kelbo::Ads {

class RewardAdsGroup : public Engine::Component {
public:
    // Seconds between two readiness checks, and how many checks are made before giving up.
    static constexpr double CheckInterval = 1.0;
    static constexpr int CheckCount = 10;

    RewardAdsGroup(Networks::AdsNetworks* adsNetworks, UI::LoadingAds* loadingAds);

    void Init(bool isTestMode);
    bool IsInitialized() const { return _isInitialized; }
    bool IsTestMode() const { return _isTestMode; }

    // False until initialised; then whether any network has an ad ready.
    bool IsReadyRewardAds() const;
    // The first network, in order, that starts showing an ad takes the request; later ones are not asked.
    void ShowRewardAds(const std::function<void()>& callback);
    // Shows an ad now if one is ready, else waits for one behind the loading panel (a new request replaces
    // the one waiting). The callback is never called when no ad is shown.
    void TryLoadingRewardAds(std::function<void()> callback);
    // A wait for an ad is running.
    bool IsWaiting() const { return _loadingRewardAds.IsRunning(); }

    void OnDestroy() override;

private:
    Engine::Routine LoadingRewardAds(std::function<void()> callback);
    void OnLoadingAdsClosed();

    Engine::Ref<Networks::AdsNetworks> _adsNetworks;
    Engine::Ref<UI::LoadingAds> _loadingAds;
    bool _isInitialized = false;
    bool _isTestMode = false;
    Engine::RoutineHandle _loadingRewardAds;
};

}  // namespace Kelbo::Ads
