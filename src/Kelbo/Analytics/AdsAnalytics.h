// Counts rewarded-ad use of one placement: ads really watched, and rewards given without an ad.
#pragma once

#include <string>

#include "Kelbo/Ads/IAdsWatching.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Analytics {

class AdsAnalytics : public Engine::Component {
public:
    static constexpr const char* _adsTotalEvent = "ads_total_watched";
    static constexpr const char* _freeAdsTotalEvent = "free_ads_total_watched";
    static constexpr const char* _beginAdsEvent = "ads_";
    static constexpr const char* _beginFreeAdsEvent = "free_ads_";

    // adsWatching: the watch-ad control of the placement named nameEvent.
    AdsAnalytics(Kelbo::Ads::IAdsWatching* adsWatching, std::string nameEvent)
        : _adsWatching(adsWatching), _nameEvent(std::move(nameEvent)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWatched(bool isWatched);

    Engine::Ref<Kelbo::Ads::IAdsWatching> _adsWatching;
    std::string _nameEvent;
};

}  // namespace Kelbo::Analytics
