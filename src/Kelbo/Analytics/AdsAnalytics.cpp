// Rewarded-ad events of one placement.
#include "Kelbo/Analytics/AdsAnalytics.h"

#include "Kelbo/Analytics/AnalyticsService.h"

namespace Kelbo::Analytics {

// Listens to the placement's Watched event only while enabled, and turns each report into two
// tracked events: a running total and one named after the placement.
void AdsAnalytics::OnEnable() {
    if (auto* adsWatching = _adsWatching.Get()) adsWatching->Watched().Add(this, &AdsAnalytics::OnWatched);
}

void AdsAnalytics::OnDisable() {
    if (auto* adsWatching = _adsWatching.Get()) adsWatching->Watched().Remove(this, &AdsAnalytics::OnWatched);
}

// With the placement name "shop", true tracks "ads_total_watched" and "ads_shop", false
// "free_ads_total_watched" and "free_ads_shop".
void AdsAnalytics::OnWatched(bool isWatched) {
    if (isWatched) {
        AnalyticsService::Track(_adsTotalEvent);
        AnalyticsService::Track(_beginAdsEvent + _nameEvent);
    } else {
        AnalyticsService::Track(_freeAdsTotalEvent);
        AnalyticsService::Track(_beginFreeAdsEvent + _nameEvent);
    }
}

}  // namespace Kelbo::Analytics
