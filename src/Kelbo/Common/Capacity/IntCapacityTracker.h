// An int amount with an int capacity, both changed by steps; nothing bounds either.
#pragma once

#include "Kelbo/Common/Capacity/ObservableCapacity.h"

namespace Kelbo::Common::Capacity {

class IntCapacityTracker : public ObservableCapacity<int> {
public:
    // Stores both without raising anything.
    IntCapacityTracker(int value, int maxValue) : ObservableCapacity<int>(value, maxValue) {}

    // Adds amount (wrapping like any 32-bit counter) and always raises.
    void ChangeValue(int amount);
    void ChangeMaxValue(int amount);

    std::string ToString() const override;
};

}  // namespace Kelbo::Common::Capacity
