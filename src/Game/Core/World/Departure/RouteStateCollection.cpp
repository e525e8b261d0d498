// The routes of one departure point.
#include "Game/Core/World/Departure/RouteStateCollection.h"

#include "Game/Core/Data/UnknownRecords.h"

namespace Game::Core::World::Departure {

using Kelbo::Boosters::Groups::FoldingBoosterGroup;
using Kelbo::Common::Values::DoubleValue;

// Restores the routes of one point and derives its hourly profit and passengers from them. Closed
// routes are put into the sums too: their boosters are inactive and count for nothing until the
// route opens, so no handler is needed here. Both sums are applied to one shared factor of 0.25,
// so open routes with capacities 20 and 40 give 0.25 x 60 = 15 passengers an hour.
RouteStateCollection::RouteStateCollection(const Data::RouteStateCollectionData& stateData,
                                           const std::vector<Data::RouteConfig>& configs)
    : _factor(std::make_unique<DoubleValue>(PerHourFactor)),
      _profitSum(std::make_unique<FoldingBoosterGroup>(false)),
      _passangersSum(std::make_unique<FoldingBoosterGroup>(false)),
      _profitPerHour(std::make_unique<PerHourValue>(_factor.get(), _profitSum.get())),
      _passangersPerHour(std::make_unique<PerHourValue>(_factor.get(), _passangersSum.get())) {
    std::vector<int> known;
    for (const Data::RouteConfig& config : configs) known.push_back(config.Id);
    _unknownRecords = ::Game::Core::Data::UnknownRecords(stateData.Content, known);
    for (const Data::RouteConfig& config : configs) {
        // Without a saved record the route starts with no passengers, and closed unless its
        // configuration opens it.
        Data::RouteStateData record;
        record.Id = config.Id;
        for (const Data::RouteStateData& saved : stateData.Content) {
            if (saved.Id == config.Id) {
                record = saved;
                break;
            }
        }
        RouteState& route = AddItem(config.Id, std::make_unique<RouteState>(record, config));
        _profitSum->Add(&route.ProfitPerRoute(), false);
        _passangersSum->Add(&route.Capacity(), false);
    }
    // Needed because the adds above left both sums stale.
    _profitSum->Recalculate();
    _passangersSum->Recalculate();
}

Data::RouteStateCollectionData RouteStateCollection::GetStateData() const {
    Data::RouteStateCollectionData data;
    for (const RouteState& route : *this) data.Content.push_back(route.GetStateData());
    data.Content.insert(data.Content.end(), _unknownRecords.begin(), _unknownRecords.end());
    return data;
}

}  // namespace Game::Core::World::Departure
