/*
 * Waits from Awake for the tutorial's end signal, then asks the ads layer for its banner, or just
 * logs when there is none.
 */
#include "Game/Ads/BannerAftherTutorial.h"

#include "Kelbo/Ads/Advertisements.h"
#include "Kelbo/Ads/BannerAdsGroup.h"
#include "engine/System/Log.h"

namespace Game::Ads {

void BannerAftherTutorial::Awake() {
    if (auto* beginner = _tutorialBeginner.Get())
        _ended = beginner->Ended.Connect(this, &BannerAftherTutorial::OnEnded);
}

void BannerAftherTutorial::OnEnded() {
    // Dropping the connection makes the request happen once per Awake.
    _ended.Reset();
    _isAsked = true;
    Kelbo::Ads::Advertisements* ads = Kelbo::Ads::Advertisements::Instance();
    Kelbo::Ads::BannerAdsGroup* banner = ads ? ads->BannerAds() : nullptr;
    if (banner)
        banner->Show();
    else
        Engine::Log::Info("the tutorial is over: no ads layer in this scene shows a banner");
}

}  // namespace Game::Ads
