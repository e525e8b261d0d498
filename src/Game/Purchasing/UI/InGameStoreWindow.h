// The store window: one scrolling page of chests, special offers, gem packs and managers not yet bought. A
// section with nothing left to offer leaves the page.
#pragma once

#include <vector>

#include "Game/Purchasing/UI/StoreOfferItems.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/RectTransform.h"

namespace Game::Purchasing {
// Declares the store page and its four sections. InGameStoreWindow finds or is given its sources,
// and its Init passes each section the offer set it shows; the sections then build their rows from
// templates. Special and manager sections also listen to their rows, remove the bought ones and
// destroy themselves when none is left. Widgets and templates must be set before Init, as rows are
// made there and not later. Offer sets are passed by reference and stay owned by the caller.
class Purchases;
}
namespace Game::Purchasing::Offers {
class SingleOfferSet;
}
namespace Game::Purchasing::Offers::Managers {
class ManagerOfferSet;
}

namespace Game::Purchasing::UI {

// Heading, free chest and a row for each chest offer. It does not watch purchases, so its rows
// stay.
class ChestOfferSetItem : public Engine::Component {
public:
    void SetHeadDisplay(Kelbo::Localization::Localized::LocalizedTmp* d) { _headDisplay = d; }
    void SetFreeChestItem(FreeChestItem* item) { _freeChestItem = item; }
    void SetChestOfferItemTemplate(Engine::SceneTemplate t) { _chestOfferItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    // Meant to run once: a second call would add the rows again. The gems currency is passed on to
    // each chest row.
    void Init(Offers::TrainChests::ChestOfferSet& set, Kelbo::Common::Currency::ICurrency<int>* gems);

private:
    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _headDisplay;
    Engine::Ref<FreeChestItem> _freeChestItem;
    Engine::SceneTemplate _chestOfferItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
};

// One heading and one row per offer of a set; InGameStoreWindow uses it for the gem packs.
class SingleOfferSetItem : public Engine::Component {
public:
    void SetHeadDisplay(Kelbo::Localization::Localized::LocalizedTmp* d) { _headDisplay = d; }
    void SetSingleOfferItemTemplate(Engine::SceneTemplate t) { _singleOfferItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void Init(Offers::SingleOfferSet& set);

private:
    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _headDisplay;
    Engine::SceneTemplate _singleOfferItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
};

// Ad removal while it is not bought.
class SpecialOfferSetItem : public Engine::Component {
public:
    // The object laid out again after a row leaves; the rows' own parent is set apart, through
    // SetParentItems.
    void SetRectContent(Engine::GameObject* rect) { _rectContent = rect; }
    void SetDisableAdsOfferItemTemplate(Engine::SceneTemplate t) { _disableAdsOfferItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    // Destroys the section's object when ad removal is already bought.
    void Init(Purchases& purchases);
    void OnDestroy() override;

private:
    // Removes the bought row, then either the section or the gap the row left.
    void OnRowPurchased(DisableAdsOfferItem* row);
    Engine::Routine RebuildNextFrame();

    Engine::Ref<Engine::GameObject> _rectContent;
    Engine::SceneTemplate _disableAdsOfferItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Purchases* _purchases = nullptr;
    // Offers still on sale here. It starts at 1 for ad removal, the section's single offer, and 0
    // means the section is destroyed.
    int _countOffers = 1;
    // Links to the rows' Purchased events, dropped in OnDestroy so that no row calls a destroyed
    // section.
    std::vector<Engine::ScopedConnection<DisableAdsOfferItem*>> _rowPurchased;
};

// Managers not yet bought.
class ManagerOfferSetItem : public Engine::Component {
public:
    void SetRectContent(Engine::GameObject* rect) { _rectContent = rect; }
    void SetManagerOfferItemTemplate(Engine::SceneTemplate t) { _managerOfferItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    // Makes rows for managers not bought at this moment; later purchases arrive through
    // OnRowPurchased.
    void Init(Offers::Managers::ManagerOfferSet& set);
    void OnDestroy() override;

private:
    void OnRowPurchased(ManagerOfferItem* row);
    Engine::Routine RebuildNextFrame();

    Engine::Ref<Engine::GameObject> _rectContent;
    Engine::SceneTemplate _managerOfferItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    // Rows now shown. Unlike the special section it starts at 0 and grows in Init, where it also
    // serves as the number of the next row.
    int _countOffers = 0;
    std::vector<Engine::ScopedConnection<ManagerOfferItem*>> _rowPurchased;
};

// Its sections are filled once, while the layout is rebuilt at each showing.
class InGameStoreWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    // What the page sells from and the currency the chest rows are given. Neither is owned, and
    // both must outlive the window's use of them.
    struct Sources {
        Game::Purchasing::Purchases* Store = nullptr;
        Kelbo::Common::Currency::ICurrency<int>* Gems = nullptr;
    };

    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetChestOfferSetItem(ChestOfferSetItem* item) { _chestOfferSetItem = item; }
    void SetSpecialOfferSetItem(SpecialOfferSetItem* item) { _specialOfferSetItem = item; }
    void SetGemsOfferSetItem(SingleOfferSetItem* item) { _gemsOfferSetItem = item; }
    void SetManagerOfferSetItem(ManagerOfferSetItem* item) { _managerOfferSetItem = item; }

    // Takes effect when called before the first successful Init. A null Store makes Init read both
    // sources from the game root, replacing any Gems given here.
    void Bind(const Sources& sources) { _sources = sources; }
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Waits a frame, then lays out the content under _parentItems.
    Engine::Routine RebuildNextFrame();

    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<ChestOfferSetItem> _chestOfferSetItem;
    Engine::Ref<SpecialOfferSetItem> _specialOfferSetItem;
    Engine::Ref<SingleOfferSetItem> _gemsOfferSetItem;
    Engine::Ref<ManagerOfferSetItem> _managerOfferSetItem;
    Sources _sources;
    // Stays false after an Init that found no loaded game state, so that Init can be tried again.
    bool _isInitialized = false;
    // The layout pass started by OnEnable, kept so that OnDisable can cancel it.
    Engine::RoutineHandle _rebuild;
};

}  // namespace Game::Purchasing::UI
