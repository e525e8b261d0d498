// Pairs two observable ints as a value and its maximum; a change of either is passed on with the value object.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"

namespace Kelbo::Common::Capacity {

class IntValueCapacityTracker : public virtual ICapacityTrackable<Values::IValue<int>*> {
public:
    // Neither value is owned; both must outlive the tracker.
    IntValueCapacityTracker(Values::IValue<int>* value, Values::IValue<int>* maxValue);
    ~IntValueCapacityTracker() override;
    IntValueCapacityTracker(const IntValueCapacityTracker&) = delete;
    IntValueCapacityTracker& operator=(const IntValueCapacityTracker&) = delete;

    Engine::Sink<Values::IValue<int>*>& ValueChanged() override { return _valueChanged; }
    Engine::Sink<Values::IValue<int>*>& MaxValueChanged() override { return _maxValueChanged; }
    Values::IValue<int>* Value() const override { return _value; }
    Values::IValue<int>* MaxValue() const override { return _maxValue; }

    bool IsFull() const { return _value->Value() >= _maxValue->Value(); }
    std::string ToString() const override;

private:
    void OnValueChanged(int);
    void OnMaxValueChanged(int);

    Engine::Event<Values::IValue<int>*> _valueChanged;
    Engine::Event<Values::IValue<int>*> _maxValueChanged;
    Values::IValue<int>* _value;
    Values::IValue<int>* _maxValue;
};

}  // namespace Kelbo::Common::Capacity
