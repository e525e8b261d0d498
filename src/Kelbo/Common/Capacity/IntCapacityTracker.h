// An int amount with an int capacity, both changed by steps; nothing bounds either.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"

namespace Kelbo::Common::Capacity {

class IntCapacityTracker : public virtual ICapacityTrackable<int> {
public:
    // Stores both without raising anything.
    IntCapacityTracker(int value, int maxValue);

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    Engine::Sink<int>& MaxValueChanged() override { return _maxValueChanged; }
    int Value() const override { return _value; }
    int MaxValue() const override { return _maxValue; }

    // Adds amount (wrapping like any 32-bit counter) and always raises.
    void ChangeValue(int amount);
    void ChangeMaxValue(int amount);

    std::string ToString() const override;

private:
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _maxValueChanged;
    int _value = 0;
    int _maxValue = 0;
};

}  // namespace Kelbo::Common::Capacity
