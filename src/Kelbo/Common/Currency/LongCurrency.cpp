// 64-bit currency; unlike the others it accepts additions of any sign.
#include "Kelbo/Common/Currency/LongCurrency.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Currency {

// Applies additions and spends to one 64-bit amount, with SetValue storing each result before
// announcing it.
LongCurrency::LongCurrency(std::int64_t value) { SetValue(value); }

void LongCurrency::Set(std::int64_t value) { SetValue(value); }

void LongCurrency::Add(std::int64_t value) {
    // A negative amount lowers the value without the check TrySpend makes, so the result can drop
    // below zero; _added then carries the negative number.
    SetValue(WrapAdd64(_value, value));
    _added.Raise(value);
}

void LongCurrency::AddSilent(std::int64_t value) { SetValue(WrapAdd64(_value, value)); }

bool LongCurrency::TrySpend(std::int64_t value) {
    if (_value < value) {
        _failedSpend.Raise(WrapSub64(value, _value));
        return false;
    }
    // An exact match is enough: 5 spent from 5 leaves 0.
    SetValue(WrapSub64(_value, value));
    return true;
}

bool LongCurrency::CheckSpend(std::int64_t value) { return _value >= value; }

void LongCurrency::SetValue(std::int64_t value) {
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Currency
