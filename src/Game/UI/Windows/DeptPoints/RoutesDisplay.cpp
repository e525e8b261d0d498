// Route rows and the card of the next route to buy.
#include "Game/UI/Windows/DeptPoints/RoutesDisplay.h"

#include <stdexcept>
#include <string>

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::DeptPoints {

using Kelbo::ScientificNotation::ScientificNotationExtension;
using Kelbo::Time::TimeConvertor;
using Kelbo::Time::TimeFormat;

// Fixed values from the config are written here, while the fare and the profit are left to
// OnEnable, which also follows their changes.
void RouteItem::SetRoute(RouteState& route) {
    // The old connections go first, so the previous route can no longer show, hide or write to
    // this row.
    Clear();
    _routeState = &route;
    const auto& config = route.Config();
    if (auto* icon = _icon.Get()) icon->SetSprite(config.Icon);
    if (auto* name = _nameDisplay.Get()) name->SetValue(config.Name);
    if (auto* departure = _departureDisplay.Get())
        departure->SetValue(TimeConvertor::ToString(config.DeptTime, TimeFormat::OnlyHoursMinutes),
                            TimeConvertor::ToString(config.CycleDeptTime, TimeFormat::HoursWithText));
    if (auto* capacity = _capacityDisplay.Get()) capacity->SetValue(std::to_string(config.Capacity));
    // This connection lasts until Clear, not OnDisable: a row hidden because its route is closed
    // must still hear the route open to show itself.
    _openChanged = route.OpenChanged.Connect([this](bool isOpen) { gameObject().SetActive(isOpen); });
    // Read before SetActive, since afterwards a row just shown looks the same as one that was
    // shown all along.
    const bool wasShown = gameObject().ActiveSelf();
    gameObject().SetActive(route.IsOpen());
    // Shown already and still shown: the enable step that reads the figures does not come again.
    if (wasShown && route.IsOpen() && IsActiveAndEnabled()) OnEnable();
}

void RouteItem::Clear() {
    _openChanged.Reset();
    _ticketPriceChanged.Reset();
    _profitChanged.Reset();
    _routeState = nullptr;
}

void RouteItem::OnEnable() {
    // A row enabled without a route has nothing to read; SetRoute brings in the figures once it
    // binds one.
    if (!_routeState) return;
    auto& ticketPrice = _routeState->TicketPrice();
    auto& profit = _routeState->ProfitPerRoute();
    ShowTicketPrice(ticketPrice.Value());
    ShowProfit(profit.Value());
    _ticketPriceChanged = ticketPrice.ValueChanged().Connect(this, &RouteItem::ShowTicketPrice);
    _profitChanged = profit.ValueChanged().Connect(this, &RouteItem::ShowProfit);
}

void RouteItem::OnDisable() {
    _ticketPriceChanged.Reset();
    _profitChanged.Reset();
}

void RouteItem::ShowTicketPrice(double price) {
    if (auto* display = _ticketPriceDisplay.Get())
        display->SetValue(ScientificNotationExtension::ToScnString(price, 0));
}

void RouteItem::ShowProfit(double profit) {
    if (auto* display = _profitDisplay.Get()) display->SetValue(ScientificNotationExtension::ToScnString(profit, 2));
}

void RouteClosedItem::Init(Game::Core::World::WorldState& world) {
    // The condition doubles as the mark that Init has run. The card owns it and the button gets a
    // plain pointer, so a second call must not replace it.
    if (_prestigeCondition) return;
    _prestigeCondition = std::make_unique<Kelbo::Purchased::TargetIntValueCondition>(&world.Business().Prestige(), 0);
    if (auto* button = _openButton.Get()) {
        button->SetCurrency(&world.Currency().Money());
        button->SetCondition(_prestigeCondition.get());
    }
}

void RouteClosedItem::SetRoute(RouteState& route) {
    _routeState = &route;
    const auto& config = route.Config();
    if (auto* name = _nameDisplay.Get()) name->SetValue(config.Name);
    if (auto* departure = _departureDisplay.Get())
        departure->SetValue(TimeConvertor::ToString(config.DeptTime, TimeFormat::TwoValues),
                            TimeConvertor::ToString(config.CycleDeptTime, TimeFormat::HoursMinutesWithText));
    if (auto* prestige = _requiredPrestigeDisplay.Get()) prestige->SetValue(std::to_string(config.RequiredPrestige));
    // Init has to come before this: the target is passed on only if the condition exists, and Init
    // creates it with a target of 0.
    if (_prestigeCondition) _prestigeCondition->SetTarget(config.RequiredPrestige);
    if (auto* button = _openButton.Get()) button->SetPrice(config.OpenPrice);
    // The reverse of a row: the card hides when its route opens, and comes back once it is given
    // another closed route.
    _openChanged = route.OpenChanged.Connect([this](bool isOpen) { gameObject().SetActive(!isOpen); });
    gameObject().SetActive(!route.IsOpen());
}

void RouteClosedItem::SetEmpty() {
    // Without this the old route could still switch the card's visibility through OpenChanged.
    _openChanged.Reset();
    _routeState = nullptr;
    gameObject().SetActive(false);
}

void RouteClosedItem::OnEnable() {
    if (auto* button = _openButton.Get()) _purchased = button->Purchased().Connect(this, &RouteClosedItem::OnPurchased);
}

void RouteClosedItem::OnDisable() {
    _purchased.Reset();
}

void RouteClosedItem::OnPurchased() {
    // A local copy, so Opened carries the route just bought even if the card is bound to another
    // one on the way.
    RouteState* route = _routeState;
    if (!route || route->IsOpen()) return;
    // The route is opened before Opened is raised, because the display answers by looking for the
    // first closed route and must not find this one again.
    route->Open();
    Opened.Raise(route);
}

void RoutesDisplay::Init() {
    if (auto* world = Game::Core::World::WorldState::Instance())
        Init(*world);
    else
        Engine::Log::Warning("the routes display: no game state to show");
}

void RoutesDisplay::Init(Game::Core::World::WorldState& world) {
    if (_isInitialized) return;
    _isInitialized = true;
    if (auto* card = _routeClosedItem.Get()) card->Init(world);
}

// Makes rows until the index exists. With one row present, index 2 creates rows 1 and 2; row 1
// stays hidden and without a route until its own route is set.
RouteItem* RoutesDisplay::ItemAt(std::size_t index) {
    while (_items.size() <= index) {
        Engine::GameObject* row = _routeItemTemplate.Instantiate(_parentItems.Get());
        auto* item = row->GetComponent<RouteItem>();
        if (!item)
            throw std::logic_error("the route row template '" + _routeItemTemplate.Name() + "' has no RouteItem");
        // Numbered, so each row has a path of its own.
        row->SetName(_routeItemTemplate.Name() + std::to_string(_items.size()));
        row->SetActive(false);
        _items.emplace_back(item);
        // The card stays below the rows.
        if (auto* card = _routeClosedItem.Get()) card->gameObject().transform().SetAsLastSibling();
    }
    return _items[index].Get();
}

void RoutesDisplay::SetRoute(RouteState& route) {
    // Id 0 would give -1, which turns into the largest std::size_t, and ItemAt would keep making
    // rows towards it.
    if (route.Id() < 1) {
        Engine::Log::Error("the routes display: route id ", route.Id(), " has no row (ids start at 1)");
        return;
    }
    ItemAt(static_cast<std::size_t>(route.Id() - 1))->SetRoute(route);
}

// The order of the collection decides which route is sold next. Null means that no collection is
// set or that all its routes are open.
RouteState* RoutesDisplay::FirstClosed() const {
    if (!_routes) return nullptr;
    for (RouteState& route : *_routes)
        if (!route.IsOpen()) return &route;
    return nullptr;
}

void RoutesDisplay::SetRoutes(RouteStateCollection& routes) {
    // Compared by address. Rows and card follow their routes through signals, so showing the same
    // collection again needs no refill.
    if (_routes == &routes) return;
    _routes = &routes;
    // Rows are placed by id but leftovers are counted from Count(), which fits ids that run from 1
    // to Count() without gaps. Going from 5 routes to 3 fills rows 0 to 2 and clears rows 3 and 4.
    for (RouteState& route : routes) SetRoute(route);
    // Rows left from a point with more routes would keep showing that point's routes.
    for (std::size_t i = static_cast<std::size_t>(routes.Count()); i < _items.size(); ++i)
        if (RouteItem* row = _items[i].Get()) {
            // Hiding alone is not enough, as the old route's OpenChanged could show the row again
            // later.
            row->Clear();
            row->gameObject().SetActive(false);
        }
    RouteClosedItem* card = _routeClosedItem.Get();
    if (!card) return;
    if (RouteState* closed = FirstClosed())
        card->SetRoute(*closed);
    else
        card->SetEmpty();
}

void RoutesDisplay::OnEnable() {
    if (auto* card = _routeClosedItem.Get()) _opened = card->Opened.Connect(this, &RoutesDisplay::OnOpened);
}

void RoutesDisplay::OnDisable() {
    _opened.Reset();
}

void RoutesDisplay::OnOpened(RouteState*) {
    // The next route not open, even where a later one was open from the start.
    RouteClosedItem* card = _routeClosedItem.Get();
    if (!card) return;
    // The route just bought is open by now, so the search passes it. With route 3 open from the
    // start, buying route 2 moves the card on to route 4.
    if (RouteState* closed = FirstClosed())
        card->SetRoute(*closed);
    else
        card->SetEmpty();
}

}  // namespace Game::UI::Windows::DeptPoints
