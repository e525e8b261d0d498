// The choice between a coupon, a free reward and a rewarded ad, and the button's looks.
#include "Kelbo/Ads/UI/AdsButtonsState.h"

#include "Kelbo/Ads/Advertisements.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Ads/RewardAdsGroup.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/System/Log.h"

namespace Kelbo::Ads::UI {

using Kelbo::Ads::Disabling::DisabledAds;

// Awake binds the button to the ad removal, its coupons and the ads layer, and OnEnable connects
// to their changes so that UpdatePanels can pick the look. A press runs WatchAds, which tries a
// coupon, then removed ads, then a rewarded ad, and reports through Watched. The ad removal is
// held by raw pointer, so the methods reach it and its coupons through LiveDisabledAds.
AdsButtonsState::AdsButtonsState(const Looks& looks, Engine::Button* watchButton)
    : _adsPanel(looks.adsPanel),
      _couponsPanel(looks.couponsPanel),
      _freeAdsPanel(looks.freeAdsPanel),
      _adsDescription(looks.adsDescription),
      _couponsDescription(looks.couponsDescription),
      _freeAdsDescription(looks.freeAdsDescription),
      _watchButton(watchButton) {}

// Only the references change here; which panel is visible is settled at the next UpdatePanels, for
// instance in OnEnable.
void AdsButtonsState::SetLooks(const Looks& looks) {
    _adsPanel = looks.adsPanel;
    _couponsPanel = looks.couponsPanel;
    _freeAdsPanel = looks.freeAdsPanel;
    _adsDescription = looks.adsDescription;
    _couponsDescription = looks.couponsDescription;
    _freeAdsDescription = looks.freeAdsDescription;
}

void AdsButtonsState::Awake() {
    _disabledAds = DisabledAds::Instance();
    // The coupons live inside the ad removal object, so this pointer is valid only as long as that
    // object is.
    _adsCoupons = _disabledAds ? &_disabledAds->AdsCoupons() : nullptr;
    _advertisements = Kelbo::Ads::Advertisements::Instance();
    if (!_disabledAds)
        Engine::Log::Warning("[AdsButtonsState] '", gameObject().Name(), "' is created before ad removal exists");
    if (auto* button = _watchButton.Get()) button->onClick.Add(this, &AdsButtonsState::WatchAds);
}

void AdsButtonsState::OnDestroy() {
    if (auto* button = _watchButton.Get()) button->onClick.Remove(this, &AdsButtonsState::WatchAds);
}

DisabledAds* AdsButtonsState::LiveDisabledAds() const {
    // The stored pointer is compared with the current instance and not dereferenced, because it
    // may already dangle. A different, newer instance also gives null: the coupons pointer and the
    // connections belong to the old one.
    return _disabledAds && DisabledAds::Instance() == _disabledAds ? _disabledAds : nullptr;
}

bool AdsButtonsState::IsAdsRemoved() const {
    const DisabledAds* disabledAds = LiveDisabledAds();
    return disabledAds && disabledAds->IsPurchased();
}

void AdsButtonsState::OnEnable() {
    if (DisabledAds* disabledAds = LiveDisabledAds()) {
        _purchased = disabledAds->Purchased.Connect(this, &AdsButtonsState::UpdatePanels);
        _availableChanged = _adsCoupons->AvailableChanged.Connect(this, &AdsButtonsState::OnAvailableChanged);
    }
    // Runs with or without connections, since changes made while the button was disabled did not
    // reach it.
    UpdatePanels();
}

// Safe also when the ad removal, and its coupons with it, are gone already.
void AdsButtonsState::OnDisable() {
    _purchased.Reset();
    _availableChanged.Reset();
}

// The flag is ignored because UpdatePanels reads the purchase and coupon state afresh.
void AdsButtonsState::OnAvailableChanged(bool) {
    UpdatePanels();
}

void AdsButtonsState::WatchAds() {
    // Null when the ad removal is gone, which skips the coupon step and leaves the stored pointer
    // unread.
    Kelbo::Ads::Disabling::AdsCoupons* coupons = LiveDisabledAds() ? _adsCoupons : nullptr;
    // A coupon goes first whenever there is one, even with ads removed.
    if (coupons && coupons->IsAvailable() && coupons->TrySpend(1)) {
        // False means the reward was earned without an ad; AdsAnalytics counts it as a free one.
        // True is raised only from the rewarded ad's callback below.
        _watched.Raise(false);
        return;
    }
    if (IsAdsRemoved()) {
        _watched.Raise(false);
        return;
    }
    // Bound when created; a button created before the ads layer looks again.
    if (!_advertisements) _advertisements = Kelbo::Ads::Advertisements::Instance();
    Kelbo::Ads::Advertisements* advertisements = _advertisements.Get();
    Kelbo::Ads::RewardAdsGroup* rewardAds = advertisements ? advertisements->RewardAds() : nullptr;
    if (!rewardAds) {
        Engine::Log::Warning("[AdsButtonsState] No rewarded ads in the scene");
        return;
    }
    // The ad may end after this button is gone; the reward then reaches nobody.
    Engine::Ref<AdsButtonsState> self(this);
    rewardAds->TryLoadingRewardAds([self] {
        if (AdsButtonsState* button = self.Get()) button->_watched.Raise(true);
    });
}

void AdsButtonsState::UpdatePanels() {
    // All three go off before one goes on, so two looks are not left visible together.
    for (const auto* panel : {&_adsPanel, &_couponsPanel, &_freeAdsPanel})
        if (Engine::GameObject* object = panel->Get()) object->SetActive(false);
    // The ad look is the fallback, also when there is no live ad removal. A purchase is tested
    // before coupons, so with ads removed and 2 coupons left the free look is shown.
    const Engine::Ref<Engine::GameObject>* shown = &_adsPanel;
    const DisabledAds* disabledAds = LiveDisabledAds();
    if (disabledAds && disabledAds->IsPurchased())
        shown = &_freeAdsPanel;
    else if (disabledAds && _adsCoupons->IsAvailable())
        shown = &_couponsPanel;
    if (Engine::GameObject* object = shown->Get()) object->SetActive(true);
}

void AdsButtonsState::SetDescription(const std::string& text) {
    // Hidden looks are written too, so the text is already right when UpdatePanels switches to
    // another one.
    for (const auto* description : {&_adsDescription, &_couponsDescription, &_freeAdsDescription})
        if (auto* localized = description->Get()) localized->SetValue(text);
}

}  // namespace Kelbo::Ads::UI
