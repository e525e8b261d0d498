// An int amount with an int capacity.
#include "Kelbo/Common/Capacity/IntCapacityTracker.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Capacity {

IntCapacityTracker::IntCapacityTracker(int value, int maxValue) : _value(value), _maxValue(maxValue) {}

void IntCapacityTracker::ChangeValue(int amount) {
    _value = WrapAdd(_value, amount);
    _valueChanged.Raise(_value);
}

void IntCapacityTracker::ChangeMaxValue(int amount) {
    _maxValue = WrapAdd(_maxValue, amount);
    _maxValueChanged.Raise(_maxValue);
}

std::string IntCapacityTracker::ToString() const { return std::to_string(_value) + "/" + std::to_string(_maxValue); }

}  // namespace Kelbo::Common::Capacity
