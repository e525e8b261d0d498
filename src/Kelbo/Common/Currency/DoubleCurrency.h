// Money: compares and charges whole units only, so the fraction of a price is never taken.
#pragma once

#include "Kelbo/Common/Currency/CurrencyValue.h"

namespace Kelbo::Common::Currency {

// Set stores any sign; adding a negative amount is refused.
class DoubleCurrency : public CurrencyValue<double, NegativeAdd::Refused> {
public:
    explicit DoubleCurrency(double value) : CurrencyValue<double, NegativeAdd::Refused>(value) {}
};

}  // namespace Kelbo::Common::Currency
