// One bus route of a departure point: its open flag, its boosted ticket price, its capacity and profit per departure.
#pragma once

#include <memory>

#include "Game/Core/World/Departure/Data/RouteConfig.h"
#include "Game/Core/World/Departure/Data/RouteStateData.h"
#include "Kelbo/Boosters/BoosterValue.h"
#include "Kelbo/Boosters/Groups/MixedBoosterGroup.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Departure {

// Closed or open; it opens once (by configuration or purchase) and never closes.
class RouteState {
public:
    using TicketPriceValue =
        Kelbo::Boosters::VariableBoosterValue<Kelbo::Common::Values::DoubleValue,
                                              Kelbo::Boosters::Groups::MixedBoosterGroup>;

    // Open when saved open or configured open.
    RouteState(const Data::RouteStateData& stateData, const Data::RouteConfig& config);
    RouteState(const RouteState&) = delete;
    RouteState& operator=(const RouteState&) = delete;

    // Raised only when the open flag changes.
    Engine::Event<bool> OpenChanged;

    bool IsOpen() const { return _isOpen; }
    int Id() const { return _id; }
    const Data::RouteConfig& Config() const { return _config; }
    // Configured fare x its booster group (the station-wide profit bonus joins the multiplying part).
    TicketPriceValue& TicketPrice() { return *_ticketPrice; }
    const TicketPriceValue& TicketPrice() const { return *_ticketPrice; }
    // Capacity x ticket price; active only while the route is open.
    Kelbo::Boosters::BoosterValue& ProfitPerRoute() { return *_profitPerRoute; }
    const Kelbo::Boosters::BoosterValue& ProfitPerRoute() const { return *_profitPerRoute; }
    // Configured passengers per departure; active only while the route is open.
    Kelbo::Boosters::BoosterValue& Capacity() { return *_capacity; }
    const Kelbo::Boosters::BoosterValue& Capacity() const { return *_capacity; }
    // Passengers boarded for the coming departure, as the scene last wrote it.
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count) { _visitorCount = count; }

    // Opens the route (after its price was paid) and switches its two boosters on.
    void Open();
    Data::RouteStateData GetStateData() const;

private:
    void SetIsOpen(bool isOpen);

    int _id = 0;
    Data::RouteConfig _config;
    bool _isOpen = false;
    int _visitorCount = 0;
    // Declared so that what listens is destroyed before what it listens to.
    std::unique_ptr<Kelbo::Common::Values::DoubleValue> _capacityValue;
    std::unique_ptr<Kelbo::Boosters::BoosterValue> _capacity;
    std::unique_ptr<Kelbo::Common::Values::DoubleValue> _ticketPriceValue;
    std::unique_ptr<Kelbo::Boosters::Groups::MixedBoosterGroup> _ticketPriceBoosters;
    std::unique_ptr<TicketPriceValue> _ticketPrice;
    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _profitProduct;
    std::unique_ptr<Kelbo::Boosters::BoosterValue> _profitPerRoute;
};

}  // namespace Game::Core::World::Departure
