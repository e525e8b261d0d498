// Store rows.
#include "Game/Purchasing/UI/StoreOfferItems.h"

#include <cmath>
#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Purchasing/Offers/TrainChests/ChestOfferSet.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Localization/NumberText.h"
#include "Kelbo/Time/TimeConvertor.h"

namespace Game::Purchasing::UI {

// Free chest.

void FreeChestItem::Init(Offers::TrainChests::FreeTrainChest& chest, Kelbo::Common::Currency::ICurrency<int>& keys) {
    _freeTrainChest = &chest;
    _keys = &keys;
    if (auto* name = _name.Get()) name->SetValue(1);
    if (auto* display = _pauseTimerDisplay.Get()) display->Init(&chest.PauseTimer());
    // A row enabled before Init has already run OnEnable, which returned at once for want of a
    // chest and keys, so it is run again here to subscribe. An inactive row is left to its own
    // OnEnable later.
    if (IsActiveAndEnabled()) OnEnable();
}

void FreeChestItem::OnEnable() {
    if (!_freeTrainChest || !_keys) return;
    _keysChanged = Engine::ScopedConnection<int>(_keys->ValueChanged(), this, &FreeChestItem::OnKeysChanged);
    // The signal reports only changes from now on, so the current count is applied by hand. This
    // also catches up with keys gained or spent while the row was disabled.
    OnKeysChanged(_keys->Value());
    // The start and the end of a pause call the same method, because it asks the chest afresh
    // instead of working out the answer from which signal came.
    _pauseStarted =
        Engine::ScopedConnection<>(_freeTrainChest->PauseTimer().Started(), this, &FreeChestItem::UpdateAdsAvailable);
    _pauseStopped =
        Engine::ScopedConnection<>(_freeTrainChest->PauseTimer().Stopped(), this, &FreeChestItem::UpdateAdsAvailable);
    UpdateAdsAvailable();
    if (auto* ads = _adsWatching.Get())
        _watched = Engine::ScopedConnection<bool>(ads->Watched(), this, &FreeChestItem::OnWatched);
    if (auto* button = _keyPurchaseButton.Get())
        _keyPurchased = Engine::ScopedConnection<>(button->Purchased(), this, &FreeChestItem::OnKeyPurchased);
}

// Drops what OnEnable connected but keeps the chest and keys pointers, so the next OnEnable can
// subscribe again without another Init.
void FreeChestItem::OnDisable() {
    _keysChanged.Reset();
    _pauseStarted.Reset();
    _pauseStopped.Reset();
    _watched.Reset();
    _keyPurchased.Reset();
}

void FreeChestItem::OnKeysChanged(int keys) {
    if (auto* s = _hasKeysSwitch.Get()) s->SetIsOn(keys != 0);
}

// A row without a chest counts as not available, so the switch and the ad button are both turned
// off rather than left as they were.
void FreeChestItem::UpdateAdsAvailable() {
    const bool available = _freeTrainChest && _freeTrainChest->CanAdsPurchase();
    if (auto* s = _adsAvailableSwitch.Get()) s->SetIsOn(available);
    // The ad button itself takes no press while no chest can be given, whether or not ads are removed.
    if (auto* ads = _adsWatching.Get()) ads->SetIsOn(available);
}

// The flag is ignored: a free answer and a watched ad give the same chest. Availability is asked
// again here because it may have changed since the button was pressed, and the refresh at the end
// runs whether or not a chest was given.
void FreeChestItem::OnWatched(bool) {
    // Coupons and ad removal answer at once: the chest's own limits decide.
    if (_freeTrainChest && _freeTrainChest->CanAdsPurchase()) _freeTrainChest->AdsPurchase();
    UpdateAdsAvailable();
}

void FreeChestItem::OnKeyPurchased() {
    // The conditions run left to right, so the key is taken before the chest is opened, and a
    // refused TrySpend opens nothing.
    if (_keys && _keys->TrySpend(1) && _freeTrainChest) _freeTrainChest->Purchase(1);
}

// Chest pack.

void ChestOfferItem::Init(Offers::SingleOffer& offer, Kelbo::Common::Currency::ICurrency<int>* gems) {
    _offer = &offer;
    if (auto* icon = _icon.Get()) icon->SetSprite(offer.Config().Icon);
    if (auto* reward = _rewardDisplay.Get()) {
        reward->SetKey(offer.Config().Name, false);
        reward->SetValue(std::to_string(offer.Config().Count));
    }
    if (auto* button = _purchaseButton.Get()) {
        button->SetCurrency(gems);
        button->SetPrice(offer.Config().Price);
    }
}

// Connects whether or not Init has run; a purchase signalled before then finds no offer in
// OnPurchased and does nothing.
void ChestOfferItem::OnEnable() {
    if (auto* button = _purchaseButton.Get())
        _purchased = Engine::ScopedConnection<>(button->Purchased(), this, &ChestOfferItem::OnPurchased);
}

void ChestOfferItem::OnDisable() {
    _purchased.Reset();
}

// No gems are spent here: the currency and price went to the button in Init, and this only carries
// out the offer once the button reports a purchase.
void ChestOfferItem::OnPurchased() {
    if (_offer) _offer->Purchase();
}

// Gem pack.

void SingleOfferItem::Init(Offers::SingleOffer& offer) {
    _offer = &offer;
    if (auto* icon = _icon.Get()) icon->SetSprite(offer.Config().Icon);
    if (auto* reward = _rewardDisplay.Get()) reward->SetText(std::to_string(offer.Config().Count));
    if (auto* button = _purchaseButton.Get()) button->SetProductId(offer.Config().ProductId);
}

void SingleOfferItem::OnEnable() {
    if (auto* button = _purchaseButton.Get())
        _purchased = Engine::ScopedConnection<>(button->Purchased, this, &SingleOfferItem::OnPurchased);
}

void SingleOfferItem::OnDisable() {
    _purchased.Reset();
}

void SingleOfferItem::OnPurchased() {
    if (_offer) _offer->Purchase();
}

// Ad removal.

void DisableAdsOfferItem::Init(Kelbo::Ads::Disabling::DisabledAds& disabledAds) {
    _disabledAds = &disabledAds;
    // Connected from Init to OnDestroy rather than while enabled, so a row that is hidden still
    // hears of ad removal gained elsewhere.
    _disabledAdsPurchased =
        Engine::ScopedConnection<>(disabledAds.Purchased, this, &DisableAdsOfferItem::OnDisabledAdsPurchased);
    if (auto* button = _purchaseButton.Get()) {
        button->SetProductId(_productId);
        _buttonPurchased = Engine::ScopedConnection<>(button->Purchased, this, &DisableAdsOfferItem::OnButtonPurchased);
    }
}

void DisableAdsOfferItem::OnDestroy() {
    _disabledAdsPurchased.Reset();
    _buttonPurchased.Reset();
}

// Only passes the purchase on. The row is hidden when DisabledAds raises its own signal, so buying
// here and being given it elsewhere end in the same handler.
void DisableAdsOfferItem::OnButtonPurchased() {
    if (_disabledAds) _disabledAds->Purchase();
}

// The connection goes first so that the row handles ad removal once. Its own event comes last,
// when the row is already hidden and its button disabled, so listeners find it in its final state.
void DisableAdsOfferItem::OnDisabledAdsPurchased() {
    _disabledAdsPurchased.Reset();
    gameObject().SetActive(false);
    if (auto* button = _purchaseButton.Get()) button->SetEnabled(false);
    Purchased.Raise(this);
}

// Managers.

std::string ManagerTexts::Percentage(double value) {
    // Rounds to the nearest whole percent, halves away from zero: 0.125 gives 12.5 and so "13%",
    // and 1.5 gives "150%". Cutting off the fraction instead would turn 0.29, whose product falls
    // just under 29 in floating point, into 28.
    return std::to_string(static_cast<long long>(std::llround(value * 100.0))) + "%";
}

std::string ManagerTexts::OfflineTime(double seconds) {
    return Kelbo::Time::TimeConvertor::ToString(seconds, Kelbo::Time::TimeFormat::TwoValuesWithText);
}

// Bonuses are matched to displays by position, so their order in the config matters. With one
// bonus only the profit is written; the other two displays keep the text they had and are not
// cleared. The third shows its description, not its value.
void ManagerTexts::Show(const Configs::ManagerOfferConfig& config, const Row& row) {
    if (row.name) row.name->SetValue(config.Name);
    if (row.icon) row.icon->SetSprite(config.Icon);
    const auto& bonuses = config.Bonuses;
    if (bonuses.size() > 0 && row.profit) row.profit->SetValue(Percentage(bonuses[0].BonusValue));
    if (bonuses.size() > 1 && row.offlineEarnings) row.offlineEarnings->SetValue(OfflineTime(bonuses[1].BonusValue));
    if (bonuses.size() > 2 && row.specialBonus) row.specialBonus->SetValue(bonuses[2].BonusDescription);
}

void ManagerOfferItem::Init(Offers::Managers::ManagerOffer& offer) {
    _managerOffer = &offer;
    const auto& config = offer.Config();
    // The braces fill Row in the order its members are declared. Profit and offline earnings have
    // the same type, so swapping them would still compile and show each bonus in the other's
    // place.
    ManagerTexts::Show(config, {_nameDisplay.Get(), _icon.Get(), _airportProfitDisplay.Get(),
                                _offlineEarningsDisplay.Get(), _specialBonusDisplay.Get()});
    if (auto* button = _purchaseButton.Get()) {
        button->SetProductId(config.ProductId);
        _buttonPurchased = Engine::ScopedConnection<>(button->Purchased, this, &ManagerOfferItem::OnButtonPurchased);
    }
    // Connected even when the row has no button, since the offer can also be bought elsewhere.
    _offerPurchased = Engine::ScopedConnection<Offers::Managers::ManagerOffer*>(offer.Purchased, this,
                                                                                &ManagerOfferItem::OnOfferPurchased);
}

void ManagerOfferItem::OnDestroy() {
    _offerPurchased.Reset();
    _buttonPurchased.Reset();
}

// The button is disabled before the purchase is carried out, so another press cannot start a
// second one meanwhile.
void ManagerOfferItem::OnButtonPurchased() {
    if (auto* button = _purchaseButton.Get()) button->SetEnabled(false);
    if (_managerOffer) _managerOffer->Purchase();
}

// Bought here or in the managers window: the row's purchase ends either way.
void ManagerOfferItem::OnOfferPurchased(Offers::Managers::ManagerOffer*) {
    // Both connections are cut before the row's event is raised, so a further signal from the
    // offer or the button cannot raise it again.
    _offerPurchased.Reset();
    _buttonPurchased.Reset();
    if (auto* button = _purchaseButton.Get()) button->SetEnabled(false);
    Purchased.Raise(this);
}

// Keys marker.

void FreeChestKeysChecker::Init() {
    // Keys given through Bind take precedence; otherwise they are looked up in the game's state.
    // If that is not there yet, Init leaves without subscribing and the marker stays as it was.
    if (!_keys) {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->Purchases()) return;
        _keys = &info->Purchases()->Chests().FreeKeys();
    }
    _keysChanged = Engine::ScopedConnection<int>(_keys->ValueChanged(), this, &FreeChestKeysChecker::Apply);
    Apply(_keys->Value());
}

void FreeChestKeysChecker::OnDestroy() {
    _keysChanged.Reset();
}

// Any count but 0 shows the marker, so going from 1 key to 2 changes nothing on screen.
void FreeChestKeysChecker::Apply(int keys) {
    if (auto* marker = _market.Get()) marker->SetActive(keys != 0);
}

}  // namespace Game::Purchasing::UI
