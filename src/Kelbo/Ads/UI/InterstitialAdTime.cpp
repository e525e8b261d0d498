// The two-second countdown of the interstitial panel.
#include "Kelbo/Ads/UI/InterstitialAdTime.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Ads::UI {

void InterstitialAdTime::Open() {
    gameObject().SetActive(true);
    // A countdown left running would raise Ready early for this one.
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
}

void InterstitialAdTime::Close() {
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    _countdown = {};
    gameObject().SetActive(false);
    SetText("2");
}

Engine::Routine InterstitialAdTime::Countdown() {
    SetText("2");
    co_await Engine::Seconds(1.0);
    SetText("1");
    co_await Engine::Seconds(1.0);
    Ready.Raise();
}

void InterstitialAdTime::SetText(const char* text) {
    if (auto* display = _timerDisplay.Get()) display->SetText(text);
}

}  // namespace Kelbo::Ads::UI
