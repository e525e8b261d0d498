// The watch-ad button: spends an ad coupon when there is one, skips the ad once ads are removed, and otherwise
// shows a rewarded ad; Watched then tells how the reward was paid for. Shows one of three looks to match.
#pragma once

#include <string>

#include "Kelbo/Ads/AdsWatching.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Localization::Localized {
class Localized;
}
namespace Kelbo::Ads::Disabling {
class AdsCoupons;
class DisabledAds;
}  // namespace Kelbo::Ads::Disabling

namespace Kelbo::Ads {
class Advertisements;
}

namespace Kelbo::Ads::UI {

class AdsButtonsState : public Kelbo::Ads::AdsWatching {
public:
    // One element of each look: watch an ad, use a coupon, free.
    struct Looks {
        Engine::GameObject* adsPanel = nullptr;
        Engine::GameObject* couponsPanel = nullptr;
        Engine::GameObject* freeAdsPanel = nullptr;
        Kelbo::Localization::Localized::Localized* adsDescription = nullptr;
        Kelbo::Localization::Localized::Localized* couponsDescription = nullptr;
        Kelbo::Localization::Localized::Localized* freeAdsDescription = nullptr;
    };

    AdsButtonsState(const Looks& looks, Engine::Button* watchButton);

    Engine::Sink<bool>& Watched() override { return _watched; }
    // Scene data, given before the button is first shown.
    void SetLooks(const Looks& looks);
    Looks CurrentLooks() const {
        return {_adsPanel.Get(),       _couponsPanel.Get(),       _freeAdsPanel.Get(),
                _adsDescription.Get(), _couponsDescription.Get(), _freeAdsDescription.Get()};
    }
    void SetWatchButton(Engine::Button* watchButton) { _watchButton = watchButton; }

    // Each press ends in one Watched, except when no rewarded ad is watched to the end.
    void WatchAds();
    // The same text on the three descriptions.
    void SetDescription(const std::string& text);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdatePanels();
    void OnAvailableChanged(bool isAvailable);
    bool IsAdsRemoved() const;
    // Null once the ad removal it was bound to has gone.
    Kelbo::Ads::Disabling::DisabledAds* LiveDisabledAds() const;

    Engine::Ref<Engine::GameObject> _adsPanel;
    Engine::Ref<Engine::GameObject> _couponsPanel;
    Engine::Ref<Engine::GameObject> _freeAdsPanel;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _adsDescription;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _couponsDescription;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _freeAdsDescription;
    Engine::Ref<Engine::Button> _watchButton;
    Engine::Event<bool> _watched;
    Kelbo::Ads::Disabling::DisabledAds* _disabledAds = nullptr;
    Kelbo::Ads::Disabling::AdsCoupons* _adsCoupons = nullptr;
    Engine::Ref<Kelbo::Ads::Advertisements> _advertisements;
    Engine::ScopedConnection<> _purchased;
    Engine::ScopedConnection<bool> _availableChanged;
};

}  // namespace Kelbo::Ads::UI
