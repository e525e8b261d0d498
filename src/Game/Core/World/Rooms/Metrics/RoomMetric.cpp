// One figure of the room window.
#include "Game/Core/World/Rooms/Metrics/RoomMetric.h"

#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"

namespace Game::Core::World::Rooms::Metrics {

using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

RoomMetric::RoomMetric(Game::Improved::Data::ImprovedBonusType type)
    : _metricType(type),
      _ownSum(std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>())),
      _ownMultiplier(std::make_unique<Kelbo::Boosters::Groups::MultiplyBoosterGroup>()),
      _ownMetric(std::make_unique<MetricValue>(_ownSum.get(), _ownMultiplier.get())),
      _metric(_ownMetric.get()) {}

RoomMetric::RoomMetric(Game::Improved::Data::ImprovedBonusType type, MetricValue* metric)
    : _metricType(type), _metric(metric) {}

RoomMetric::~RoomMetric() {
    // The value listens to its sum and group, so it goes before them.
    _ownMetric.reset();
}

}  // namespace Game::Core::World::Rooms::Metrics
