// Observable double; every write is announced, also when the number stays the same.
#include "Kelbo/Common/Values/DoubleValue.h"

namespace Kelbo::Common::Values {

DoubleValue::DoubleValue(double value) { Set(value); }

void DoubleValue::Set(double value) {
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Values
