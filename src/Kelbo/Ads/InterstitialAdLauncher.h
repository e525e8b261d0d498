// Every _adInterval seconds of play, opens the countdown panel that stands where an interstitial ad would be
// (no ad is ever requested). Follows the full-screen ad state, so ad removal stops it.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Ads::UI {
class InterstitialAdTime;
}
namespace Kelbo::Ads::Disabling {
class DisabledAds;
class FullScreenAdState;
}  // namespace Kelbo::Ads::Disabling

namespace Kelbo::Ads {

class InterstitialAdLauncher : public Engine::Component {
public:
    static constexpr float DefaultAdInterval = 150.0f;

    explicit InterstitialAdLauncher(UI::InterstitialAdTime* interstitialAdTime, float adInterval = DefaultAdInterval,
                                    bool isActive = true);

    bool IsActive() const { return _isActive; }
    // A countdown is showing.
    bool IsLoaded() const { return _isLoaded; }
    float CurrentInterval() const { return _currentInterval; }

    // Follows the full-screen ad state of the ad removal: its value now and on every change.
    void Init();
    // Switched off, a countdown on screen is taken down at once.
    void SetActive(bool isActive);
    void ResetValue() { _currentInterval = 0.0f; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnReady();
    void OnFullScreenAdActiveChanged(bool isActive);
    void CloseCountdown();

    Engine::Ref<UI::InterstitialAdTime> _interstitialAdTime;
    float _adInterval = DefaultAdInterval;
    bool _isActive = true;
    bool _isLoaded = false;
    float _currentInterval = 0.0f;
    // The ad removal whose full-screen state is followed.
    Disabling::DisabledAds* _disabledAds = nullptr;
};

}  // namespace Kelbo::Ads
