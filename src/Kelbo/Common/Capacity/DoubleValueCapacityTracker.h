// Pairs two observable doubles as a value and its maximum; a change of either is passed on with the value object.
#pragma once

#include <string>

#include "Kelbo/Common/Capacity/ValueCapacityTracker.h"

namespace Kelbo::Common::Capacity {

// The default double text: the shortest digits that read back to the same double (std::to_chars), '.' as
// decimal point whatever the device's locale, "NaN"/"Infinity"/"-Infinity" for non-finite values: "2.5/10".
std::string DoubleCapacityText(double value);

class DoubleValueCapacityTracker : public ValueCapacityTracker<double, &DoubleCapacityText> {
public:
    using ValueCapacityTracker::ValueCapacityTracker;
};

}  // namespace Kelbo::Common::Capacity
