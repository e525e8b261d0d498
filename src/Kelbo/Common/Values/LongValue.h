// Observable 64-bit integer; every write is announced.
#pragma once

#include <cstdint>

#include "Kelbo/Common/Values/ObservableValue.h"

namespace Kelbo::Common::Values {

class LongValue : public ObservableValue<std::int64_t> {
public:
    // Starts from an int, widened.
    explicit LongValue(int value) : ObservableValue<std::int64_t>(static_cast<std::int64_t>(value)) {}
};

}  // namespace Kelbo::Common::Values
