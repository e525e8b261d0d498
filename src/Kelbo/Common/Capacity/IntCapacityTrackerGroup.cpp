// Sums of several int capacity trackers, re-summed whenever a member changes.
#include "Kelbo/Common/Capacity/IntCapacityTrackerGroup.h"

#include <algorithm>
#include <stdexcept>

namespace Kelbo::Common::Capacity {
namespace {

// Presents several trackers as one by summing their values and maxima separately: members 3/10 and
// 2/5 read 5/15. A member's event re-sums just the side that changed, while adding or removing can
// re-sum both. Each addition is overflow-checked and throws instead of wrapping.
int CheckedAdd(int sum, int value) {
    int result = 0;
    if (__builtin_add_overflow(sum, value, &result)) throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    return result;
}

}  // namespace

IntCapacityTrackerGroup::~IntCapacityTrackerGroup() {
    // The members outlive the group, so their events must not keep pointing at it.
    for (ICapacityTrackable<int>* t : _trackables) {
        t->ValueChanged().Remove(this, &IntCapacityTrackerGroup::OnValueChanged);
        t->MaxValueChanged().Remove(this, &IntCapacityTrackerGroup::OnMaxValueChanged);
    }
}

void IntCapacityTrackerGroup::AddTrackable(ICapacityTrackable<int>* trackable, bool isRecalculate) {
    if (!trackable) throw std::invalid_argument("A tracker group member cannot be null.");
    // Duplicates are not filtered: a tracker added twice is counted twice.
    _trackables.push_back(trackable);
    trackable->ValueChanged().Add(this, &IntCapacityTrackerGroup::OnValueChanged);
    trackable->MaxValueChanged().Add(this, &IntCapacityTrackerGroup::OnMaxValueChanged);
    // Passing false allows several members to be added before a single Recalculate; until a re-sum
    // the totals stay old.
    if (isRecalculate) Recalculate();
}

void IntCapacityTrackerGroup::RemoveTrackable(ICapacityTrackable<int>* trackable, bool isRecalculate) {
    auto found = std::find(_trackables.begin(), _trackables.end(), trackable);
    if (found == _trackables.end()) return;
    trackable->ValueChanged().Remove(this, &IntCapacityTrackerGroup::OnValueChanged);
    trackable->MaxValueChanged().Remove(this, &IntCapacityTrackerGroup::OnMaxValueChanged);
    _trackables.erase(found);
    if (isRecalculate) Recalculate();
}

void IntCapacityTrackerGroup::Recalculate() {
    // Maxima go first, so whoever hears the new value total already reads the matching maximum.
    RecalculateMaxValue();
    RecalculateValue();
}

void IntCapacityTrackerGroup::OnValueChanged(int) { RecalculateValue(); }
void IntCapacityTrackerGroup::OnMaxValueChanged(int) { RecalculateMaxValue(); }

void IntCapacityTrackerGroup::RecalculateValue() {
    int sum = 0;
    // The check applies to each partial sum in list order, so 2147483647, 1, -1 throws although
    // the full total would fit. SetValue is then not reached and the old total stays.
    for (ICapacityTrackable<int>* t : _trackables) sum = CheckedAdd(sum, t->Value());
    SetValue(sum);
}

void IntCapacityTrackerGroup::RecalculateMaxValue() {
    int sum = 0;
    for (ICapacityTrackable<int>* t : _trackables) sum = CheckedAdd(sum, t->MaxValue());
    SetMaxValue(sum);
}

std::string IntCapacityTrackerGroup::ToString() const { return std::to_string(_value) + "/" + std::to_string(_maxValue); }

}  // namespace Kelbo::Common::Capacity
