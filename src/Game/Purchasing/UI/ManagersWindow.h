// Every manager, bought or not, with its bonuses, and the sums the bought ones give.
#pragma once

#include <vector>

#include "Game/Purchasing/Offers/Managers/ManagerOffer.h"
#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/Image.h"

namespace Game::Purchasing::Offers::Managers {
// A forward declaration is enough because this header uses the set only by pointer and reference;
// a source file that calls into it needs the full definition.
class ManagerOfferSet;
}

namespace Game::Purchasing::UI {

// Holds the same displays as the store's ManagerOfferItem plus a switch for the bought state, so
// one row type can stand for a manager before and after the purchase. The setters only store
// references; the offer comes separately, through Init.
class ManagerItem : public Engine::Component {
public:
    // Carries the row itself, which is the argument ManagersDisplay::OnRowPurchased takes, so one
    // handler can serve many rows and still tell them apart.
    Engine::Event<ManagerItem*> Purchased;

    void SetNameDisplay(Kelbo::Localization::Localized::Localized* d) { _nameDisplay = d; }
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetPurchasedSwitch(Kelbo::Switches::Common::Switch* s) { _purchasedSwitch = s; }
    void SetPurchaseButton(Kelbo::InAppPurchasing::PurchaseButton* button) { _purchaseButton = button; }
    void SetProfitDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) { _profitDisplay = d; }
    void SetOfflineEarningsDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) {
        _offlineEarningsDisplay = d;
    }
    void SetSpecialBonusDisplay(Kelbo::Localization::Localized::Localized* d) { _specialBonusDisplay = d; }

    // The reference rules out a null offer, but the row has only a raw pointer to keep it in, so
    // the offer must stay alive for as long as the row may use it.
    void Init(Offers::Managers::ManagerOffer& offer);
    void OnDestroy() override;

private:
    void OnButtonPurchased();
    void OnOfferPurchased(Offers::Managers::ManagerOffer*);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Switches::Common::Switch> _purchasedSwitch;
    Engine::Ref<Kelbo::InAppPurchasing::PurchaseButton> _purchaseButton;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _profitDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _offlineEarningsDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _specialBonusDisplay;
    Offers::Managers::ManagerOffer* _managerOffer = nullptr;
    // The two signals differ in shape: the offer's passes the offer, the button's passes nothing,
    // so each needs its own handler. Being scoped, both connections end with the row at the
    // latest.
    Engine::ScopedConnection<Offers::Managers::ManagerOffer*> _offerPurchased;
    Engine::ScopedConnection<> _buttonPurchased;
};

class ManagersDisplay : public Engine::Component {
public:
    void SetManagerItemTemplate(Engine::SceneTemplate t) { _managerItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void Init(Offers::Managers::ManagerOfferSet& set);
    void OnDestroy() override;

private:
    void OnRowPurchased(ManagerItem* row);

    Engine::SceneTemplate _managerItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    // Each element keeps one subscription alive, so removing it or clearing the vector stops the
    // calls it stood for.
    std::vector<Engine::ScopedConnection<ManagerItem*>> _rowPurchased;
};

class ManagersMetricsDisplay : public Engine::Component {
public:
    void SetProfitDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) { _profitDisplay = d; }
    void SetOfflineEarningsDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) {
        _offlineEarningsDisplay = d;
    }

    void Init(Offers::Managers::ManagerOfferSet& set);
    void OnEnable() override;
    void OnDisable() override;

    static std::string ProfitText(double multiplier);
    static std::string HoursText(int seconds);

private:
    void Show();

    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _profitDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _offlineEarningsDisplay;
    // Both pointers are null until the values are supplied. The connections below take the same
    // types, double for profit and int for offline time, because a value's change signal passes
    // the new value.
    Kelbo::Common::Values::IValue<double>* _profit = nullptr;
    Kelbo::Common::Values::IValue<int>* _offlineEarings = nullptr;
    Engine::ScopedConnection<double> _profitChanged;
    Engine::ScopedConnection<int> _offlineChanged;
};

class ManagersWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetMetricsDisplay(ManagersMetricsDisplay* d) { _metricsDisplay = d; }
    void SetManagersDisplay(ManagersDisplay* d) { _managersDisplay = d; }

    // Init overrides a method without parameters, so the offers have to be handed over here
    // beforehand; until then _managers is null.
    void Bind(Offers::Managers::ManagerOfferSet* managers) { _managers = managers; }
    void Init() override;

private:
    Engine::Ref<ManagersMetricsDisplay> _metricsDisplay;
    Engine::Ref<ManagersDisplay> _managersDisplay;
    Offers::Managers::ManagerOfferSet* _managers = nullptr;
    bool _isInitialized = false;
};

}  // namespace Game::Purchasing::UI
