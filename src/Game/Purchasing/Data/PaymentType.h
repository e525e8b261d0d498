// How the offers of a store section are paid.
#pragma once

#include <cstdint>

namespace Game::Purchasing::Data {

enum class PaymentType : std::int32_t {
    Null = 0,  // not NULL, which is the C library macro
    SoftCurrency = 1,
    HardCurrency = 2,
    RealCurrency = 3,
};

}  // namespace Game::Purchasing::Data
