// Two observable ints as a value and its maximum.
#include "Kelbo/Common/Capacity/IntValueCapacityTracker.h"

namespace Kelbo::Common::Capacity {

std::string IntCapacityText(int value) { return std::to_string(value); }

}  // namespace Kelbo::Common::Capacity
