// The routes of the departure point shown: one row per open route, and one card below them that sells the
// first route not yet open.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Departure/RouteState.h"
#include "Game/Core/World/Departure/RouteStateCollection.h"
#include "Game/Core/World/WorldState.h"
#include "Game/UI/Buttons/ConditionBuyButton.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Purchased/TargetIntValueCondition.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/Image.h"

namespace Game::UI::Windows::DeptPoints {

using Game::Core::World::Departure::RouteState;
using Game::Core::World::Departure::RouteStateCollection;

// An open route: when it leaves, how many it takes, its fare and what one departure earns. The row is shown
// exactly while its route is open.
class RouteItem : public Engine::Component {
public:
    // Scene data.
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetNameDisplay(Kelbo::Localization::Localized::Localized* d) { _nameDisplay = d; }
    // Two values: the first departure of the day and the time between departures.
    void SetDepartureDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) { _departureDisplay = d; }
    void SetProfitDisplay(Kelbo::Localization::Localized::Localized* d) { _profitDisplay = d; }
    void SetTicketPriceDisplay(Kelbo::Localization::Localized::Localized* d) { _ticketPriceDisplay = d; }
    void SetCapacityDisplay(Kelbo::Localization::Localized::Localized* d) { _capacityDisplay = d; }

    // The route must outlive the binding (or be replaced or cleared first).
    void SetRoute(RouteState& route);
    // Forgets the route and stops following it; the row's visibility is left to the caller.
    void Clear();
    RouteState* Route() const { return _routeState; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTicketPrice(double price);
    void ShowProfit(double profit);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _departureDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _profitDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _ticketPriceDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _capacityDisplay;
    RouteState* _routeState = nullptr;
    Engine::ScopedConnection<bool> _openChanged;
    Engine::ScopedConnection<double> _ticketPriceChanged;
    Engine::ScopedConnection<double> _profitChanged;
};

// The card of the next route to buy: its name, departures, prestige need and price. Shown exactly while it
// holds a route that is not open.
class RouteClosedItem : public Engine::Component {
public:
    // Raised after the card's route was bought and opened.
    Engine::Event<RouteState*> Opened;

    // Scene data.
    void SetNameDisplay(Kelbo::Localization::Localized::Localized* d) { _nameDisplay = d; }
    void SetDepartureDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* d) { _departureDisplay = d; }
    void SetRequiredPrestigeDisplay(Kelbo::Localization::Localized::Localized* d) { _requiredPrestigeDisplay = d; }
    void SetOpenButton(Game::UI::Buttons::ConditionBuyButton* b) { _openButton = b; }

    // Once: the button waits for the business prestige and is paid in money. The world must outlive the card.
    void Init(Game::Core::World::WorldState& world);
    // The route must outlive the binding (or be replaced or emptied first).
    void SetRoute(RouteState& route);
    // Hidden, with no route.
    void SetEmpty();
    RouteState* Route() const { return _routeState; }
    const Kelbo::Purchased::TargetIntValueCondition* PrestigeCondition() const { return _prestigeCondition.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased();

    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _departureDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _requiredPrestigeDisplay;
    Engine::Ref<Game::UI::Buttons::ConditionBuyButton> _openButton;
    RouteState* _routeState = nullptr;
    std::unique_ptr<Kelbo::Purchased::TargetIntValueCondition> _prestigeCondition;
    Engine::ScopedConnection<bool> _openChanged;
    Engine::ScopedConnection<> _purchased;
};

class RoutesDisplay : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    // Scene data.
    void SetRouteClosedItem(RouteClosedItem* item) { _routeClosedItem = item; }
    void SetRouteItemTemplate(Engine::SceneTemplate itemTemplate) { _routeItemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    RouteClosedItem* ClosedItem() const { return _routeClosedItem.Get(); }
    Engine::GameObject* ParentItems() const { return _parentItems.Get(); }
    const Engine::SceneTemplate& RouteItemTemplate() const { return _routeItemTemplate; }

    // Binds the card to the game state; with a warning and nothing more before it exists.
    void Init() override;
    // Only the first call counts. The world must outlive the display.
    void Init(Game::Core::World::WorldState& world);
    // Fills a row per route (rows past the last route are cleared and hidden) and gives the card the first
    // route not open, or empties it. The collection shown already changes nothing.
    void SetRoutes(RouteStateCollection& routes);
    // The route into its row, at position Id - 1; rows are made on demand and kept.
    void SetRoute(RouteState& route);

    const std::vector<Engine::Ref<RouteItem>>& Items() const { return _items; }

    void OnEnable() override;
    void OnDisable() override;

private:
    RouteItem* ItemAt(std::size_t index);
    RouteState* FirstClosed() const;
    void OnOpened(RouteState* route);

    Engine::Ref<RouteClosedItem> _routeClosedItem;
    Engine::SceneTemplate _routeItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    RouteStateCollection* _routes = nullptr;
    std::vector<Engine::Ref<RouteItem>> _items;
    bool _isInitialized = false;
    Engine::ScopedConnection<RouteState*> _opened;
};

}  // namespace Game::UI::Windows::DeptPoints
