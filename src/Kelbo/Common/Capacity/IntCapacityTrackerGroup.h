// Sums several int capacity trackers: the members' values and the members' maxima.
#pragma once

#include <vector>

#include "Kelbo/Common/Capacity/ObservableCapacity.h"

namespace Kelbo::Common::Capacity {

class IntCapacityTrackerGroup : public ObservableCapacity<int> {
public:
    // No members: 0/0.
    IntCapacityTrackerGroup() = default;
    ~IntCapacityTrackerGroup() override;
    IntCapacityTrackerGroup(const IntCapacityTrackerGroup&) = delete;
    IntCapacityTrackerGroup& operator=(const IntCapacityTrackerGroup&) = delete;

    // Members are not owned and must outlive the group (or be removed first).
    void AddTrackable(ICapacityTrackable<int>* trackable, bool isRecalculate);
    // Nothing when trackable is not a member.
    void RemoveTrackable(ICapacityTrackable<int>* trackable, bool isRecalculate);
    // Re-sums the maxima, then the values; a sum outside the 32-bit range is an overflow error.
    void Recalculate();

    std::string ToString() const override;

private:
    void OnValueChanged(int);
    void OnMaxValueChanged(int);
    void RecalculateValue();
    void RecalculateMaxValue();

    std::vector<ICapacityTrackable<int>*> _trackables;
};

}  // namespace Kelbo::Common::Capacity
