// Pairs two observable ints as a value and its maximum; a change of either is passed on with the value object.
#pragma once

#include <string>

#include "Kelbo/Common/Capacity/ValueCapacityTracker.h"

namespace Kelbo::Common::Capacity {

// Plain decimal digits: "3/10".
std::string IntCapacityText(int value);

class IntValueCapacityTracker : public ValueCapacityTracker<int, &IntCapacityText> {
public:
    using ValueCapacityTracker::ValueCapacityTracker;
};

}  // namespace Kelbo::Common::Capacity
