// Shows a double value as an int, truncated toward zero.
#pragma once

#include "Kelbo/Common/Values/FollowingValue.h"

namespace Kelbo::Common::Values::Wrappers {

// Readings beyond the int range stop at its limits and NaN reads as 0, so the conversion is always defined.
class DoubleToIntValueWrapper : public FollowingValue<IValue<double>, int, &Conversions::Truncate> {
public:
    explicit DoubleToIntValueWrapper(IValue<double>* value) : FollowingValue(value) {}
};

}  // namespace Kelbo::Common::Values::Wrappers
