// The ordered figures of a room window: the service places' sums by bonus type, then the room's profit.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Rooms/FlowPerTime.h"
#include "Game/Core/World/Rooms/Metrics/RoomMetric.h"
#include "Game/Improved/ImprovedState.h"

namespace Game::Core::World::Rooms::Metrics {

class RoomMetrics {
public:
    RoomMetrics() = default;
    RoomMetrics(const RoomMetrics&) = delete;
    RoomMetrics& operator=(const RoomMetrics&) = delete;

    // Service places: ServiceTime counts as Flow (60 / interaction time); other types add their bonus. The sums
    // are recomputed by Recalculate. The objects are not owned and must outlive the metrics.
    RoomMetrics& Add(const std::vector<Game::Improved::ImprovedState*>& objects);
    RoomMetrics& Add(Game::Improved::ImprovedState* object);
    // Appends an entry of its own for a value someone else owns, even when the type is already listed.
    RoomMetrics& AddMetric(Game::Improved::Data::ImprovedBonusType type, RoomMetric::MetricValue* value);
    // Adds the value to the first metric of the type, or to a new one.
    void Add(Game::Improved::Data::ImprovedBonusType type, Kelbo::Common::Values::IValue<double>* value,
             bool isRecalculate);
    bool TryGetMetric(Game::Improved::Data::ImprovedBonusType type, RoomMetric*& metric) const;
    void Recalculate();

    int Count() const { return static_cast<int>(_metricViews.size()); }
    std::vector<RoomMetric*>::const_iterator begin() const { return _metricViews.begin(); }
    std::vector<RoomMetric*>::const_iterator end() const { return _metricViews.end(); }

private:
    RoomMetric& FindOrAdd(Game::Improved::Data::ImprovedBonusType type);

    // Declared before the metrics so that the metrics, which listen to these, go first.
    std::vector<std::unique_ptr<FlowPerTime>> _flows;
    std::vector<std::unique_ptr<RoomMetric>> _metrics;
    std::vector<RoomMetric*> _metricViews;
};

}  // namespace Game::Core::World::Rooms::Metrics
