// Observable int: every write is announced, and additions are announced once more with the amount.
#include "Kelbo/Common/Values/IntValue.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Values {

IntValue::IntValue(int value) { SetValue(value); }

void IntValue::Set(int value) { SetValue(value); }

void IntValue::Add(int value) {
    SetValue(WrapAdd(_value, value));
    _added.Raise(value);
}

void IntValue::SetValue(int value) {
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Values
