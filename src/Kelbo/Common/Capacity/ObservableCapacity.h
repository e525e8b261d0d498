// A number and its maximum, each with its change event: the part the capacity trackers and their sums share.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"
#include "Kelbo/Common/Values/ObservableValue.h"

namespace Kelbo::Common::Capacity {

template <class T>
class ObservableCapacity : public Values::ObservedValue<T>, public virtual ICapacityTrackable<T> {
public:
    Engine::Sink<T>& MaxValueChanged() override { return _maxValueChanged; }
    T MaxValue() const override { return _maxValue; }

protected:
    ObservableCapacity() = default;
    // Stores both without announcing either.
    ObservableCapacity(T value, T maxValue) : Values::ObservedValue<T>(value), _maxValue(maxValue) {}

    // Every write is announced, also of the same number.
    void SetMaxValue(T maxValue) {
        _maxValue = maxValue;
        _maxValueChanged.Raise(maxValue);
    }

    Engine::Event<T> _maxValueChanged;
    T _maxValue{};
};

}  // namespace Kelbo::Common::Capacity
