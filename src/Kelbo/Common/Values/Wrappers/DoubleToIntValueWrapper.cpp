// Shows a double value as an int, truncated toward zero.
#include "Kelbo/Common/Values/Wrappers/DoubleToIntValueWrapper.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Values::Wrappers {

DoubleToIntValueWrapper::DoubleToIntValueWrapper(IValue<double>* value) {
    value->ValueChanged().Add(this, &DoubleToIntValueWrapper::OnValueChanged);
    OnValueChanged(value->Value());
}

// Readings beyond the int range stop at its limits and NaN reads as 0, so the cast is always defined.
void DoubleToIntValueWrapper::OnValueChanged(double value) {
    _value = TruncateToInt(value);
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Common::Values::Wrappers
