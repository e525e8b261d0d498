// Bottom banner requests and the service's banner callbacks.
#include "Kelbo/Ads/Networks/Mediation/BannerMediationAds.h"

#include "engine/Services/MainThreadAdsListener.h"
#include "engine/Services/Services.h"
#include "engine/System/Log.h"

namespace Kelbo::Ads::Networks::Mediation {

namespace {
// Init registers a relay listener with the mediation service, Load asks the service to show the
// bottom banner, and the answer arrives later in OnBannerLoaded or OnBannerFailedToLoad, which
// pass it on as the base class's load notifications. Init has to run before Load, or those answers
// have no way back here. Detach cuts the relay from OnDestroy or from the destructor, whichever
// comes first.
constexpr int BannerBottom = Engine::AdType::BannerBottom;
}

BannerMediationAds::~BannerMediationAds() { Detach(); }

void BannerMediationAds::Init(bool) {
    Engine::IAdsMediation& ads = Engine::Services::Ads();
    ads.SetBannerAnimation(false);
    // A repeated Init keeps the relay it already has; after Detach has reset it, a new one is
    // made.
    if (!_listener) _listener = Engine::MainThreadAdsListener::Create(nullptr, nullptr, this);
    ads.SetBannerListener(_listener);
}

void BannerMediationAds::Load() {
    Engine::Log::Warning("[Ads] Banner load started");
    Engine::Services::Ads().Show(BannerBottom);
}

void BannerMediationAds::Hide() {
    Engine::Services::Ads().Hide(BannerBottom);
    SetIsActive(false);
}

void BannerMediationAds::OnDestroy() {
    Detach();
    Engine::Services::Ads().Destroy(BannerBottom);
}

void BannerMediationAds::OnBannerLoaded(int height, bool) {
    _bannerData = {0.0f, BannerHeight};
    Engine::Log::Warning("[Ads] Banner loaded, reported height ", height);
    RaiseLoading(_bannerData);
    // Set before RaiseLoaded, whose argument is read back through LoadingAdsType().
    SetLoadingAdsType(Kelbo::Ads::LoadingAdsType::Ready);
    SetIsActive(true);
    RaiseLoaded(LoadingAdsType());
}

void BannerMediationAds::OnBannerFailedToLoad() {
    SetLoadingAdsType(Kelbo::Ads::LoadingAdsType::Error);
    SetIsActive(false);
    RaiseLoaded(Kelbo::Ads::LoadingAdsType::Error);
}

void BannerMediationAds::Detach() {
    if (!_listener) return;
    _listener->Detach();
    _listener.reset();
}

}  // namespace Kelbo::Ads::Networks::Mediation
