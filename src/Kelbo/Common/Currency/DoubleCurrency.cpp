// Money: compares and charges whole units only, so the fraction of a price is never taken.
#include "Kelbo/Common/Currency/DoubleCurrency.h"

#include <cmath>
#include <stdexcept>

namespace Kelbo::Common::Currency {

// Keeps a fractional amount but weighs prices against it by their floors. Each change goes through
// SetValue, which stores first and then raises, so a handler reads the new amount. Add raises
// _added after that.
DoubleCurrency::DoubleCurrency(double value) { SetValue(value); }

void DoubleCurrency::Set(double value) { SetValue(value); }

void DoubleCurrency::Add(double value) {
    if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(_value + value);
    _added.Raise(value);
}

void DoubleCurrency::AddSilent(double value) {
    if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(_value + value);
}

bool DoubleCurrency::TrySpend(double value) {
    if (!CheckSpend(value)) {
        // Amount 7.9 and price 10.2 report 10 - 7 = 3.
        _failedSpend.Raise(std::floor(value) - std::floor(_value));
        return false;
    }
    // The amount keeps its own fraction: 7.9 less a price of 5.6 leaves 2.9.
    SetValue(_value - std::floor(value));
    return true;
}

bool DoubleCurrency::CheckSpend(double value) { return std::floor(_value) >= std::floor(value); }

void DoubleCurrency::SetValue(double value) {
    _value = value;
    _valueChanged.Raise(value);
}

}  // namespace Kelbo::Common::Currency
