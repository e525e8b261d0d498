// The rows of the store page: the free chest, chest packs, gem packs, ad removal and managers, and the marker
// that shows chest keys are held.
#pragma once

#include "Game/Purchasing/Offers/Managers/ManagerOffer.h"
#include "Game/Purchasing/Offers/SingleOffer.h"
#include "Game/Purchasing/Offers/TrainChests/FreeTrainChest.h"
#include "Kelbo/Ads/AdsWatching.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Purchased/IntBuyButton.h"
#include "Kelbo/Purchased/PurchaseButton.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Kelbo::Ads::Disabling {
class DisabledAds;
}
namespace Game::Purchasing::Offers::TrainChests {
class ChestOfferSet;
}

namespace Game::Purchasing::UI {

// The free chest: opened by a key, or by an ad while a chest is left today and no pause runs.
class FreeChestItem : public Engine::Component {
public:
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetName(Kelbo::Localization::Localized::Localized* name) { _name = name; }
    void SetHasKeysSwitch(Kelbo::Switches::Common::Switch* s) { _hasKeysSwitch = s; }
    // On while an ad can open the chest; the ad button's looks follow it.
    void SetAdsAvailableSwitch(Kelbo::Switches::Common::Switch* s) { _adsAvailableSwitch = s; }
    void SetPauseTimerDisplay(Kelbo::Time::Timer::UI::TimerDisplay* d) { _pauseTimerDisplay = d; }
    void SetAdsWatching(Kelbo::Ads::AdsWatching* ads) { _adsWatching = ads; }
    void SetKeyPurchaseButton(Kelbo::Purchased::PurchaseButton* button) { _keyPurchaseButton = button; }

    void Init(Offers::TrainChests::FreeTrainChest& chest, Kelbo::Common::Currency::ICurrency<int>& keys);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKeysChanged(int keys);
    void UpdateAdsAvailable();
    void OnWatched(bool isFree);
    void OnKeyPurchased();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _name;
    Engine::Ref<Kelbo::Switches::Common::Switch> _hasKeysSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _adsAvailableSwitch;
    Engine::Ref<Kelbo::Time::Timer::UI::TimerDisplay> _pauseTimerDisplay;
    Engine::Ref<Kelbo::Ads::AdsWatching> _adsWatching;
    Engine::Ref<Kelbo::Purchased::PurchaseButton> _keyPurchaseButton;
    Offers::TrainChests::FreeTrainChest* _freeTrainChest = nullptr;
    Kelbo::Common::Currency::ICurrency<int>* _keys = nullptr;
    // The chest and keys belong to the state tree, which outlives the scene.
    Engine::ScopedConnection<int> _keysChanged;
    Engine::ScopedConnection<> _pauseStarted;
    Engine::ScopedConnection<> _pauseStopped;
    Engine::ScopedConnection<bool> _watched;
    Engine::ScopedConnection<> _keyPurchased;
};

// A chest pack paid in gems.
class ChestOfferItem : public Engine::Component {
public:
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetRewardDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) { _rewardDisplay = d; }
    void SetPurchaseButton(Kelbo::Purchased::IntBuyButton* button) { _purchaseButton = button; }

    void Init(Offers::SingleOffer& offer, Kelbo::Common::Currency::ICurrency<int>* gems);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _rewardDisplay;
    Engine::Ref<Kelbo::Purchased::IntBuyButton> _purchaseButton;
    Offers::SingleOffer* _offer = nullptr;
    Engine::ScopedConnection<> _purchased;
};

// A gem pack bought through the store.
class SingleOfferItem : public Engine::Component {
public:
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetRewardDisplay(Engine::Text* d) { _rewardDisplay = d; }
    void SetPurchaseButton(Kelbo::InAppPurchasing::PurchaseButton* button) { _purchaseButton = button; }

    void Init(Offers::SingleOffer& offer);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _rewardDisplay;
    Engine::Ref<Kelbo::InAppPurchasing::PurchaseButton> _purchaseButton;
    Offers::SingleOffer* _offer = nullptr;
    Engine::ScopedConnection<> _purchased;
};

// Ad removal, until it is bought (here or as a reward elsewhere).
class DisableAdsOfferItem : public Engine::Component {
public:
    static constexpr const char* _productId = "disable.ads";

    Engine::Event<DisableAdsOfferItem*> Purchased;

    void SetPurchaseButton(Kelbo::InAppPurchasing::PurchaseButton* button) { _purchaseButton = button; }

    void Init(Kelbo::Ads::Disabling::DisabledAds& disabledAds);
    void OnDestroy() override;

private:
    void OnButtonPurchased();
    void OnDisabledAdsPurchased();

    Engine::Ref<Kelbo::InAppPurchasing::PurchaseButton> _purchaseButton;
    Kelbo::Ads::Disabling::DisabledAds* _disabledAds = nullptr;
    // Ad removal outlives the row: a later purchase must not reach a destroyed one.
    Engine::ScopedConnection<> _disabledAdsPurchased;
    Engine::ScopedConnection<> _buttonPurchased;
};

// A manager's bonuses shown as the store and the managers window show them.
struct ManagerTexts {
    static std::string Percentage(double value);
    static std::string OfflineTime(double seconds);

    // The displays of one manager row; any of them may be missing.
    struct Row {
        Kelbo::Localization::Localized::Localized* name = nullptr;
        Engine::Image* icon = nullptr;
        Kelbo::Localization::Localized::FormattedLocalizedTmp* profit = nullptr;
        Kelbo::Localization::Localized::FormattedLocalizedTmp* offlineEarnings = nullptr;
        Kelbo::Localization::Localized::Localized* specialBonus = nullptr;
    };
    // Name, icon and the bonuses in their order (profit, offline time, special effect) that the offer has.
    static void Show(const Configs::ManagerOfferConfig& config, const Row& row);
};

// A manager not yet bought.
class ManagerOfferItem : public Engine::Component {
public:
    Engine::Event<ManagerOfferItem*> Purchased;

    void SetNameDisplay(Kelbo::Localization::Localized::Localized* d) { _nameDisplay = d; }
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetPurchaseButton(Kelbo::InAppPurchasing::PurchaseButton* button) { _purchaseButton = button; }
    void SetAirportProfitDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) {
        _airportProfitDisplay = d;
    }
    void SetOfflineEarningsDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) {
        _offlineEarningsDisplay = d;
    }
    void SetSpecialBonusDisplay(Kelbo::Localization::Localized::Localized* d) { _specialBonusDisplay = d; }

    void Init(Offers::Managers::ManagerOffer& offer);
    Offers::Managers::ManagerOffer* Offer() const { return _managerOffer; }
    void OnDestroy() override;

private:
    void OnButtonPurchased();
    void OnOfferPurchased(Offers::Managers::ManagerOffer*);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::InAppPurchasing::PurchaseButton> _purchaseButton;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _airportProfitDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _offlineEarningsDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _specialBonusDisplay;
    Offers::Managers::ManagerOffer* _managerOffer = nullptr;
    Engine::ScopedConnection<Offers::Managers::ManagerOffer*> _offerPurchased;
    Engine::ScopedConnection<> _buttonPurchased;
};

// Shows its marker while chest keys are held.
class FreeChestKeysChecker : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetMarket(Engine::GameObject* marker) { _market = marker; }
    void Bind(Kelbo::Common::Values::IValue<int>* keys) { _keys = keys; }
    void Init() override;
    void OnDestroy() override;

private:
    void Apply(int keys);

    Engine::Ref<Engine::GameObject> _market;
    Kelbo::Common::Values::IValue<int>* _keys = nullptr;
    Engine::ScopedConnection<int> _keysChanged;
};

}  // namespace Game::Purchasing::UI
