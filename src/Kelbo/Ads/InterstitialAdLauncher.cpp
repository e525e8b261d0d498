// Timing of the interstitial countdown panel.
#include "Kelbo/Ads/InterstitialAdLauncher.h"

#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Ads/UI/InterstitialAdTime.h"
#include "engine/Core/Time.h"

namespace Kelbo::Ads {

using Disabling::DisabledAds;

InterstitialAdLauncher::InterstitialAdLauncher(UI::InterstitialAdTime* interstitialAdTime, float adInterval, bool isActive)
    : _interstitialAdTime(interstitialAdTime), _adInterval(adInterval), _isActive(isActive) {}

// A launcher switched off in the scene stays off; one that is on follows ad removal from its first frame.
void InterstitialAdLauncher::Start() {
    if (_isActive) Init();
}

void InterstitialAdLauncher::Init() {
    DisabledAds* disabledAds = DisabledAds::Instance();
    if (!disabledAds || disabledAds == _disabledAds) return;
    _disabledAds = disabledAds;
    _disabledAds->FullScreenAdState().ActiveChanged.Add(this, &InterstitialAdLauncher::OnFullScreenAdActiveChanged);
    SetActive(_disabledAds->FullScreenAdState().IsActive());
}

void InterstitialAdLauncher::OnDestroy() {
    // Only while that ad removal is still the live one: the state tree may have gone first.
    if (_disabledAds && DisabledAds::Instance() == _disabledAds)
        _disabledAds->FullScreenAdState().ActiveChanged.Remove(this, &InterstitialAdLauncher::OnFullScreenAdActiveChanged);
    _disabledAds = nullptr;
}

void InterstitialAdLauncher::OnFullScreenAdActiveChanged(bool isActive) { SetActive(isActive); }

void InterstitialAdLauncher::SetActive(bool isActive) {
    _isActive = isActive;
    if (!isActive && _isLoaded) CloseCountdown();
}

void InterstitialAdLauncher::Update() {
    if (!_isActive) return;
    _currentInterval += Engine::Time::DeltaTime();
    if (_isLoaded || _currentInterval < _adInterval) return;
    UI::InterstitialAdTime* panel = _interstitialAdTime.Get();
    if (!panel) return;
    _isLoaded = true;
    panel->Ready.Add(this, &InterstitialAdLauncher::OnReady);
    panel->Open();
}

void InterstitialAdLauncher::OnReady() { CloseCountdown(); }

void InterstitialAdLauncher::CloseCountdown() {
    if (UI::InterstitialAdTime* panel = _interstitialAdTime.Get()) {
        panel->Ready.Remove(this, &InterstitialAdLauncher::OnReady);
        panel->Close();
    }
    _currentInterval = 0.0f;
    _isLoaded = false;
}

}  // namespace Kelbo::Ads
