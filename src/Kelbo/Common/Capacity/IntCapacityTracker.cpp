// An int amount with an int capacity.
#include "Kelbo/Common/Capacity/IntCapacityTracker.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Capacity {

// Steps the amount or the capacity with wrapping addition, without clamping one to the other:
// 2147483647 plus 1 becomes -2147483648.
void IntCapacityTracker::ChangeValue(int amount) { SetValue(WrapAdd(_value, amount)); }

void IntCapacityTracker::ChangeMaxValue(int amount) { SetMaxValue(WrapAdd(_maxValue, amount)); }

std::string IntCapacityTracker::ToString() const { return std::to_string(_value) + "/" + std::to_string(_maxValue); }

}  // namespace Kelbo::Common::Capacity
