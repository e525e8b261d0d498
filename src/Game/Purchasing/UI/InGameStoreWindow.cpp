// The store page and its sections.
#include "Game/Purchasing/UI/InGameStoreWindow.h"

#include <stdexcept>
#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Game::Purchasing::UI {
namespace {

// A row built from its template under the section's parent, numbered so each has a path of its own.
template <class Row>
Row* CreateRow(const Engine::SceneTemplate& rowTemplate, Engine::GameObject* parent, int index) {
    // The row type is looked up on the new object itself, so the template's root must carry the
    // component.
    Engine::GameObject* object = rowTemplate.Instantiate(parent);
    auto* row = object ? object->GetComponent<Row>() : nullptr;
    // Throwing names the faulty template at once; the callers use the result without a null check.
    if (!row) throw std::logic_error("the store row template '" + rowTemplate.Name() + "' lacks its row component");
    object->SetName(rowTemplate.Name() + std::to_string(index));
    return row;
}

void Rebuild(Engine::GameObject* object) {
    // A section or window without its content object skips the layout pass.
    if (object) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectOf(object));
}

}  // namespace

void ChestOfferSetItem::Init(Offers::TrainChests::ChestOfferSet& set, Kelbo::Common::Currency::ICurrency<int>* gems) {
    if (auto* head = _headDisplay.Get()) head->SetValue(set.Config().Name);
    // The free chest is a fixed item of the section, not a row from the template, so it takes no
    // index.
    if (auto* free = _freeChestItem.Get()) free->Init(set.FreeTrainChest(), set.FreeKeys());
    int index = 0;
    for (Offers::SingleOffer* offer : set)
        CreateRow<ChestOfferItem>(_chestOfferItemTemplate, _parentItems.Get(), index++)->Init(*offer, gems);
}

void SingleOfferSetItem::Init(Offers::SingleOfferSet& set) {
    if (auto* head = _headDisplay.Get()) head->SetValue(set.Config().Name);
    // Numbers follow set order: three offers give rows ending in 0, 1 and 2.
    int index = 0;
    for (Offers::SingleOffer* offer : set)
        CreateRow<SingleOfferItem>(_singleOfferItemTemplate, _parentItems.Get(), index++)->Init(*offer);
}

void SpecialOfferSetItem::Init(Purchases& purchases) {
    _purchases = &purchases;
    Kelbo::Ads::Disabling::DisabledAds& disabledAds = purchases.DisabledAds();
    // Ad removal already bought gets no row, and the count falls from 1 to 0.
    if (!disabledAds.IsPurchased()) {
        auto* row = CreateRow<DisableAdsOfferItem>(_disableAdsOfferItemTemplate, _parentItems.Get(), 0);
        // Connected before the row is initialised, so a purchase raised from then on reaches the
        // section.
        _rowPurchased.emplace_back(row->Purchased, this, &SpecialOfferSetItem::OnRowPurchased);
        row->Init(disabledAds);
    } else {
        --_countOffers;
    }
    // An empty section removes its whole object, heading included, so no bare title stays on the
    // page.
    if (_countOffers == 0) Engine::Destroy(&gameObject());
}

void SpecialOfferSetItem::OnDestroy() {
    _rowPurchased.clear();
}

void SpecialOfferSetItem::OnRowPurchased(DisableAdsOfferItem* row) {
    // Unhooked before the row goes, so one row cannot lower the count twice.
    row->Purchased.Remove(this, &SpecialOfferSetItem::OnRowPurchased);
    Engine::Destroy(&row->gameObject());
    // When the last row goes, the section goes with it; the return keeps a layout routine from
    // being started on an object being destroyed.
    if (--_countOffers == 0) {
        Engine::Destroy(&gameObject());
        return;
    }
    // The routine is started while the section is visible. A hidden page is laid out again by
    // InGameStoreWindow::OnEnable when it is next shown.
    if (gameObject().ActiveInHierarchy()) StartRoutine(RebuildNextFrame());
}

Engine::Routine SpecialOfferSetItem::RebuildNextFrame() {
    // Layout waits one frame after the row was handed to Destroy, rather than running inside the
    // purchase event.
    co_await Engine::NextFrame{};
    Rebuild(_rectContent.Get());
}

void ManagerOfferSetItem::Init(Offers::Managers::ManagerOfferSet& set) {
    for (Offers::Managers::ManagerOffer& offer : set) {
        // Bought managers are passed over before the count moves. With four managers and the
        // second bought, the rows are numbered 0, 1 and 2 and the count ends at 3.
        if (offer.IsPurchased()) continue;
        auto* row = CreateRow<ManagerOfferItem>(_managerOfferItemTemplate, _parentItems.Get(), _countOffers);
        row->Init(offer);
        _rowPurchased.emplace_back(row->Purchased, this, &ManagerOfferSetItem::OnRowPurchased);
        ++_countOffers;
    }
    // Reached with 0 when the set is empty or every manager is already bought.
    if (_countOffers == 0) Engine::Destroy(&gameObject());
}

void ManagerOfferSetItem::OnDestroy() {
    _rowPurchased.clear();
}

void ManagerOfferSetItem::OnRowPurchased(ManagerOfferItem* row) {
    row->Purchased.Remove(this, &ManagerOfferSetItem::OnRowPurchased);
    Engine::Destroy(&row->gameObject());
    // Starting from three rows, the first purchase leaves 2 and asks for a new layout; the third
    // leaves 0 and removes the section.
    if (--_countOffers == 0) {
        Engine::Destroy(&gameObject());
        return;
    }
    if (gameObject().ActiveInHierarchy()) StartRoutine(RebuildNextFrame());
}

Engine::Routine ManagerOfferSetItem::RebuildNextFrame() {
    co_await Engine::NextFrame{};
    Rebuild(_rectContent.Get());
}

void InGameStoreWindow::Init() {
    // A second run would add every row again.
    if (_isInitialized) return;
    // Bound sources are used as given. Otherwise store and gems are both taken from the game root,
    // so they belong to the same state.
    if (!_sources.Store) {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->IsLoaded() || !info->Purchases()) {
            Engine::Log::Error("[InGameStoreWindow] the game state is not loaded");
            return;
        }
        _sources.Store = info->Purchases();
        _sources.Gems = &info->World()->Currency().Gems();
    }
    // Set after the sources are known: a call made before the game state is loaded returns above
    // and can be repeated.
    _isInitialized = true;
    Purchases& purchases = *_sources.Store;
    // The order of these calls does not place the sections; they are existing scene objects, and
    // one that was not assigned is skipped.
    if (auto* chests = _chestOfferSetItem.Get()) chests->Init(purchases.Chests(), _sources.Gems);
    if (auto* special = _specialOfferSetItem.Get()) special->Init(purchases);
    if (auto* gems = _gemsOfferSetItem.Get()) gems->Init(purchases.Gems());
    if (auto* managers = _managerOfferSetItem.Get()) managers->Init(purchases.Managers());
}

void InGameStoreWindow::OnEnable() {
    // Runs at each showing, because purchases made while the page was hidden leave its layout
    // untouched.
    _rebuild = StartRoutine(RebuildNextFrame());
}

void InGameStoreWindow::OnDisable() {
    // A window closed within the frame does not lay out its hidden content.
    StopRoutine(_rebuild);
}

// Rows made or removed since the last showing take their places before the player scrolls.
Engine::Routine InGameStoreWindow::RebuildNextFrame() {
    co_await Engine::NextFrame{};
    Rebuild(_parentItems.Get());
}

}  // namespace Game::Purchasing::UI
