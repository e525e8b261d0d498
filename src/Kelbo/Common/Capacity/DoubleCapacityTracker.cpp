// A double amount with a double capacity and its full flag.
#include "Kelbo/Common/Capacity/DoubleCapacityTracker.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Kelbo::Common::Capacity {

DoubleCapacityTracker::DoubleCapacityTracker(double value, double maxValue) {
    SetValue(value);
    SetMaxValue(maxValue);
    // Subscribed before anyone else can be, so the full flag is settled before outside listeners hear a change.
    _valueChanged.Add(this, &DoubleCapacityTracker::EvaluateFull);
    _maxValueChanged.Add(this, &DoubleCapacityTracker::EvaluateFull);
}

void DoubleCapacityTracker::SetValue(double value) {
    ObservableCapacity<double>::SetValue(value);
    ValuesChanged.Raise(_value, _maxValue);
}

void DoubleCapacityTracker::SetMaxValue(double maxValue) {
    ObservableCapacity<double>::SetMaxValue(maxValue);
    ValuesChanged.Raise(_value, _maxValue);
}

void DoubleCapacityTracker::EvaluateFull(double) {
    const bool full = _value >= _maxValue;
    if (full == _isFull) return;
    _isFull = full;
    _fullChanged.Raise(full);
}

std::string DoubleCapacityTracker::ToString() const {
    using ScientificNotation::ScientificNotationExtension;
    return ScientificNotationExtension::ToScnString(_value, 0) + "/" + ScientificNotationExtension::ToScnString(_maxValue, 0);
}

}  // namespace Kelbo::Common::Capacity
