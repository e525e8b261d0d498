// Observable int: every write is announced, and additions are announced once more with the amount.
#pragma once

#include "Kelbo/Common/Values/ObservableValue.h"

namespace Kelbo::Common::Values {

// Add accepts any sign; the sum wraps around on overflow.
class IntValue : public AdditiveValue<int> {
public:
    explicit IntValue(int value) : AdditiveValue<int>(value) {}
};

}  // namespace Kelbo::Common::Values
