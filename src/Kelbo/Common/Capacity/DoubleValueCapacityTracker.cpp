// Two observable doubles as a value and its maximum.
#include "Kelbo/Common/Capacity/DoubleValueCapacityTracker.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Kelbo::Common::Capacity {
namespace {

std::string DefaultText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

DoubleValueCapacityTracker::DoubleValueCapacityTracker(Values::IValue<double>* value, Values::IValue<double>* maxValue)
    : _value(value), _maxValue(maxValue) {
    if (!_value || !_maxValue) throw std::invalid_argument("A capacity tracker needs both its value and its maximum.");
    _value->ValueChanged().Add(this, &DoubleValueCapacityTracker::OnValueChanged);
    _maxValue->ValueChanged().Add(this, &DoubleValueCapacityTracker::OnMaxValueChanged);
}

DoubleValueCapacityTracker::~DoubleValueCapacityTracker() {
    _value->ValueChanged().Remove(this, &DoubleValueCapacityTracker::OnValueChanged);
    _maxValue->ValueChanged().Remove(this, &DoubleValueCapacityTracker::OnMaxValueChanged);
}

void DoubleValueCapacityTracker::OnValueChanged(double) { _valueChanged.Raise(_value); }
void DoubleValueCapacityTracker::OnMaxValueChanged(double) { _maxValueChanged.Raise(_maxValue); }

std::string DoubleValueCapacityTracker::ToString() const {
    return DefaultText(_value->Value()) + "/" + DefaultText(_maxValue->Value());
}

}  // namespace Kelbo::Common::Capacity
