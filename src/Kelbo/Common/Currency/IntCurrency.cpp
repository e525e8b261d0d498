// Whole-unit currency (gems, keys, blueprints, coupons); adding a negative amount is refused.
#include "Kelbo/Common/Currency/IntCurrency.h"

#include <stdexcept>

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Currency {

// Each change of the amount passes through SetValue, which announces it even when the number stays
// the same. Add raises _added after the change event, while AddSilent leaves only the change
// event. A refused spend touches nothing but _failedSpend.
IntCurrency::IntCurrency(int value) { SetValue(value); }

void IntCurrency::Set(int value) { SetValue(value); }

void IntCurrency::Add(int value) {
    if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(WrapAdd(_value, value));
    _added.Raise(value);
}

void IntCurrency::AddSilent(int value) {
    if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(WrapAdd(_value, value));
}

bool IntCurrency::TrySpend(int value) {
    if (_value < value) {
        // An amount of 3 against a price of 10 reports 7.
        _failedSpend.Raise(WrapSub(value, _value));
        return false;
    }
    SetValue(WrapSub(_value, value));
    return true;
}

bool IntCurrency::CheckSpend(int value) { return _value >= value; }

void IntCurrency::SetValue(int value) {
    // Stored before the event, so a handler that reads the amount sees the new one.
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Currency
