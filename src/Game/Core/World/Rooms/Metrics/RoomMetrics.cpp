// The ordered figures of a room window.
#include "Game/Core/World/Rooms/Metrics/RoomMetrics.h"

namespace Game::Core::World::Rooms::Metrics {

using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedBonusType;

namespace {
// Sorts improvable objects into one summed metric per bonus type, in the order the types first
// appear, and lets a finished value from elsewhere be appended as its own entry. Adding objects
// only registers their values, so Recalculate has to follow before the sums can be relied on.
constexpr double kSecondsPerMinute = 60.0;
}

RoomMetrics& RoomMetrics::Add(const std::vector<ImprovedState*>& objects) {
    for (ImprovedState* object : objects) {
        ImprovedBonusType type = object->Config().BonusType;
        if (type == ImprovedBonusType::ServiceTime) type = ImprovedBonusType::Flow;
        if (type == ImprovedBonusType::Flow) {
            // The metric gets only a raw pointer, so _flows keeps the rate alive, and its address
            // holds when the vector grows. An interaction time of 20 gives a rate of 3.
            _flows.push_back(std::make_unique<FlowPerTime>(&object->InteractTime(), kSecondsPerMinute));
            Add(type, _flows.back().get(), false);
        } else {
            Add(type, &object->Bonus(), false);
        }
    }
    return *this;
}

RoomMetrics& RoomMetrics::Add(ImprovedState* object) { return Add(std::vector<ImprovedState*>{object}); }

RoomMetrics& RoomMetrics::AddMetric(ImprovedBonusType type, RoomMetric::MetricValue* value) {
    _metrics.push_back(std::make_unique<RoomMetric>(type, value));
    _metricViews.push_back(_metrics.back().get());
    return *this;
}

void RoomMetrics::Add(ImprovedBonusType type, Kelbo::Common::Values::IValue<double>* value, bool isRecalculate) {
    FindOrAdd(type).Metric().BaseValue->Add(value, isRecalculate);
}

// The first match wins: an entry appended by AddMetric for a type already listed is reached only
// by iterating.
bool RoomMetrics::TryGetMetric(ImprovedBonusType type, RoomMetric*& metric) const {
    for (RoomMetric* m : _metricViews) {
        if (m->MetricType() == type) {
            metric = m;
            return true;
        }
    }
    metric = nullptr;
    return false;
}

void RoomMetrics::Recalculate() {
    for (RoomMetric* metric : _metricViews) metric->Metric().BaseValue->Recalculate();
}

// Entries from AddMetric are found too, so a value added later under such a type goes into the sum
// of the shown value.
RoomMetric& RoomMetrics::FindOrAdd(ImprovedBonusType type) {
    RoomMetric* found = nullptr;
    if (TryGetMetric(type, found)) return *found;
    _metrics.push_back(std::make_unique<RoomMetric>(type));
    _metricViews.push_back(_metrics.back().get());
    return *_metrics.back();
}

}  // namespace Game::Core::World::Rooms::Metrics
