// Observable 64-bit integer; every write is announced.
#include "Kelbo/Common/Values/LongValue.h"

namespace Kelbo::Common::Values {

LongValue::LongValue(int value) { SetValue(static_cast<std::int64_t>(value)); }

void LongValue::Set(std::int64_t value) { SetValue(value); }

void LongValue::SetValue(std::int64_t value) {
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Values
