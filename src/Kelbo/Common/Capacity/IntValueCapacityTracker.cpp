// Two observable ints as a value and its maximum.
#include "Kelbo/Common/Capacity/IntValueCapacityTracker.h"

#include <stdexcept>

namespace Kelbo::Common::Capacity {

IntValueCapacityTracker::IntValueCapacityTracker(Values::IValue<int>* value, Values::IValue<int>* maxValue)
    : _value(value), _maxValue(maxValue) {
    if (!_value || !_maxValue) throw std::invalid_argument("A capacity tracker needs both its value and its maximum.");
    _value->ValueChanged().Add(this, &IntValueCapacityTracker::OnValueChanged);
    _maxValue->ValueChanged().Add(this, &IntValueCapacityTracker::OnMaxValueChanged);
}

IntValueCapacityTracker::~IntValueCapacityTracker() {
    _value->ValueChanged().Remove(this, &IntValueCapacityTracker::OnValueChanged);
    _maxValue->ValueChanged().Remove(this, &IntValueCapacityTracker::OnMaxValueChanged);
}

void IntValueCapacityTracker::OnValueChanged(int) { _valueChanged.Raise(_value); }
void IntValueCapacityTracker::OnMaxValueChanged(int) { _maxValueChanged.Raise(_maxValue); }

std::string IntValueCapacityTracker::ToString() const {
    return std::to_string(_value->Value()) + "/" + std::to_string(_maxValue->Value());
}

}  // namespace Kelbo::Common::Capacity
