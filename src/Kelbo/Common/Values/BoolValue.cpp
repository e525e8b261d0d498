// Observable flag that tells listeners only when it actually changes.
#include "Kelbo/Common/Values/BoolValue.h"

namespace Kelbo::Common::Values {

BoolValue::BoolValue(bool value) { SetValue(value); }

void BoolValue::Set(bool value) { SetValue(value); }

void BoolValue::SetValue(bool value) {
    if (_isValue == value) return;
    _isValue = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Values
