// Shows an int value as a 64-bit integer.
#pragma once

#include <cstdint>

#include "Kelbo/Common/Values/FollowingValue.h"

namespace Kelbo::Common::Values::Wrappers {

class IntToLongValueWrapper : public FollowingValue<IValue<int>, std::int64_t, &Conversions::Widen64> {
public:
    explicit IntToLongValueWrapper(IValue<int>* value) : FollowingValue(value) {}
};

}  // namespace Kelbo::Common::Values::Wrappers
