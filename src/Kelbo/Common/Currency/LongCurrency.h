// 64-bit currency; unlike the others it accepts additions of any sign.
#pragma once

#include <cstdint>

#include "Kelbo/Common/Currency/CurrencyValue.h"

namespace Kelbo::Common::Currency {

class LongCurrency : public CurrencyValue<std::int64_t, NegativeAdd::Allowed> {
public:
    explicit LongCurrency(std::int64_t value) : CurrencyValue<std::int64_t, NegativeAdd::Allowed>(value) {}
};

}  // namespace Kelbo::Common::Currency
