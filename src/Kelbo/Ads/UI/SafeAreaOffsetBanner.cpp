// Safe-area offset following the banner group.
#include "Kelbo/Ads/UI/SafeAreaOffsetBanner.h"

#include "Kelbo/Ads/Advertisements.h"
#include "Kelbo/Ads/BannerAdsGroup.h"
#include "Kelbo/Tools/SafeAreaResolution.h"
#include "engine/System/Log.h"

namespace Kelbo::Ads::UI {

// Finds the banner group once, at Awake, and from then on copies the height it reports into the
// global safe-area offset. Loading brings the height along as its argument, while Loaded makes the
// handler fetch it from the group.
void SafeAreaOffsetBanner::Awake() {
    Advertisements* advertisements = Advertisements::Instance();
    _bannerGroupAds = advertisements ? advertisements->BannerAds() : nullptr;
    BannerAdsGroup* group = _bannerGroupAds.Get();
    if (!group) {
        Engine::Log::Warning("[SafeAreaOffsetBanner] No ads banner group in the scene");
        return;
    }
    group->Loaded.Add(this, &SafeAreaOffsetBanner::OnLoaded);
    group->Loading.Add(this, &SafeAreaOffsetBanner::OnLoading);
    // The group may have finished loading before this subscription, and that Loaded will not come
    // again, so its height is applied here.
    if (group->IsLoaded()) OnLoaded();
}

void SafeAreaOffsetBanner::OnDestroy() {
    // Null when Awake found no group or the group has gone since; there is then nothing to
    // unsubscribe from.
    if (BannerAdsGroup* group = _bannerGroupAds.Get()) {
        group->Loaded.Remove(this, &SafeAreaOffsetBanner::OnLoaded);
        group->Loading.Remove(this, &SafeAreaOffsetBanner::OnLoading);
    }
}

void SafeAreaOffsetBanner::OnLoaded() {
    if (BannerAdsGroup* group = _bannerGroupAds.Get()) Kelbo::Tools::SafeAreaResolution::SetOffset(group->GetData().Height);
}

void SafeAreaOffsetBanner::OnLoading(Kelbo::Ads::BannerData data) { Kelbo::Tools::SafeAreaResolution::SetOffset(data.Height); }

}  // namespace Kelbo::Ads::UI
