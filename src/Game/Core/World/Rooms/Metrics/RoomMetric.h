// One figure of the room window: a bonus type and its value (a sum times a multiplying group).
#pragma once

#include <memory>

#include "Game/Improved/Data/ImprovedBonusType.h"
#include "Kelbo/Boosters/Groups/MultiplyBoosterGroup.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"

namespace Game::Core::World::Rooms::Metrics {

class RoomMetric {
public:
    using MetricValue = Kelbo::Boosters::VariableBoosterValue<Kelbo::Common::Values::Groups::DoubleValueGroup,
                                                              Kelbo::Boosters::Groups::MultiplyBoosterGroup>;

    // A new metric over an empty sum and an empty multiplying group, both its own.
    explicit RoomMetric(Game::Improved::Data::ImprovedBonusType type);
    // A metric that shows a value someone else owns (the room's content profit).
    RoomMetric(Game::Improved::Data::ImprovedBonusType type, MetricValue* metric);
    ~RoomMetric();
    RoomMetric(const RoomMetric&) = delete;
    RoomMetric& operator=(const RoomMetric&) = delete;

    Game::Improved::Data::ImprovedBonusType MetricType() const { return _metricType; }
    MetricValue& Metric() { return *_metric; }
    const MetricValue& Metric() const { return *_metric; }

private:
    Game::Improved::Data::ImprovedBonusType _metricType;
    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _ownSum;
    std::unique_ptr<Kelbo::Boosters::Groups::MultiplyBoosterGroup> _ownMultiplier;
    std::unique_ptr<MetricValue> _ownMetric;
    MetricValue* _metric = nullptr;
};

}  // namespace Game::Core::World::Rooms::Metrics
