// Pairs two observable doubles as a value and its maximum; a change of either is passed on with the value object.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"

namespace Kelbo::Common::Capacity {

class DoubleValueCapacityTracker : public virtual ICapacityTrackable<Values::IValue<double>*> {
public:
    // Neither value is owned; both must outlive the tracker.
    DoubleValueCapacityTracker(Values::IValue<double>* value, Values::IValue<double>* maxValue);
    ~DoubleValueCapacityTracker() override;
    DoubleValueCapacityTracker(const DoubleValueCapacityTracker&) = delete;
    DoubleValueCapacityTracker& operator=(const DoubleValueCapacityTracker&) = delete;

    Engine::Sink<Values::IValue<double>*>& ValueChanged() override { return _valueChanged; }
    Engine::Sink<Values::IValue<double>*>& MaxValueChanged() override { return _maxValueChanged; }
    Values::IValue<double>* Value() const override { return _value; }
    Values::IValue<double>* MaxValue() const override { return _maxValue; }

    bool IsFull() const { return _value->Value() >= _maxValue->Value(); }
    // Both numbers in the default double text: the shortest digits that read back to the same double
    // (std::to_chars), '.' as decimal point whatever the device's locale, "NaN"/"Infinity"/"-Infinity"
    // for non-finite values: "2.5/10".
    std::string ToString() const override;

private:
    void OnValueChanged(double);
    void OnMaxValueChanged(double);

    Engine::Event<Values::IValue<double>*> _valueChanged;
    Engine::Event<Values::IValue<double>*> _maxValueChanged;
    Values::IValue<double>* _value;
    Values::IValue<double>* _maxValue;
};

}  // namespace Kelbo::Common::Capacity
