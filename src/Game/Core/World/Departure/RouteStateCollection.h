// The routes of one departure point by id, in configuration order, with their profit and passengers per world hour.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Departure/Data/RouteConfig.h"
#include "Game/Core/World/Departure/Data/RouteStateCollectionData.h"
#include "Game/Core/World/Departure/RouteState.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Departure {

class RouteStateCollection : public Kelbo::ItemCollection<RouteState> {
public:
    using PerHourValue =
        Kelbo::Boosters::VariableBoosterValue<Kelbo::Common::Values::DoubleValue,
                                              Kelbo::Boosters::Groups::FoldingBoosterGroup>;

    // Base factor of both hourly figures.
    static constexpr double PerHourFactor = 0.25;

    // Saved routes are matched by id (the first match); a route without a record starts as configured. Records
    // whose route the content no longer has are kept as read and written back after the known ones.
    RouteStateCollection(const Data::RouteStateCollectionData& stateData,
                         const std::vector<Data::RouteConfig>& configs);

    // 0.25 x the sum over open routes of capacity x ticket price.
    PerHourValue& ProfitPerHour() { return *_profitPerHour; }
    const PerHourValue& ProfitPerHour() const { return *_profitPerHour; }
    // 0.25 x the sum over open routes of capacity.
    PerHourValue& PassangersPerHour() { return *_passangersPerHour; }
    const PerHourValue& PassangersPerHour() const { return *_passangersPerHour; }

    Data::RouteStateCollectionData GetStateData() const;

private:
    // Declared so that what listens is destroyed before what it listens to; the routes (in the base) go last.
    std::unique_ptr<Kelbo::Common::Values::DoubleValue> _factor;
    // Built with their base member off, so each reads the plain sum of its active members.
    std::unique_ptr<Kelbo::Boosters::Groups::FoldingBoosterGroup> _profitSum;
    std::unique_ptr<Kelbo::Boosters::Groups::FoldingBoosterGroup> _passangersSum;
    std::unique_ptr<PerHourValue> _profitPerHour;
    std::unique_ptr<PerHourValue> _passangersPerHour;
    std::vector<Data::RouteStateData> _unknownRecords;
};

}  // namespace Game::Core::World::Departure
