// Whole-unit currency (gems, keys, blueprints, coupons); adding a negative amount is refused.
#pragma once

#include "Kelbo/Common/Currency/CurrencyValue.h"

namespace Kelbo::Common::Currency {

// Set stores any sign; sums wrap around on overflow.
class IntCurrency : public CurrencyValue<int, NegativeAdd::Refused> {
public:
    explicit IntCurrency(int value) : CurrencyValue<int, NegativeAdd::Refused>(value) {}
};

}  // namespace Kelbo::Common::Currency
