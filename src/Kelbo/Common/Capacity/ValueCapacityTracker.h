// Pairs two observable numbers as a value and its maximum; a change of either is passed on with the value object.
// The int and double trackers are thin names over it.
#pragma once

#include <stdexcept>
#include <string>

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"
#include "engine/Core/Event.h"

namespace Kelbo::Common::Capacity {

// Text: how one number is written in ToString.
template <class T, std::string (*Text)(T)>
class ValueCapacityTracker : public virtual ICapacityTrackable<Values::IValue<T>*> {
public:
    // Neither value is owned; both must outlive the tracker.
    ValueCapacityTracker(Values::IValue<T>* value, Values::IValue<T>* maxValue) : _value(value), _maxValue(maxValue) {
        if (!_value || !_maxValue)
            throw std::invalid_argument("A capacity tracker needs both its value and its maximum.");
        _valueListening = _value->ValueChanged().Connect(this, &ValueCapacityTracker::OnValueChanged);
        _maxValueListening = _maxValue->ValueChanged().Connect(this, &ValueCapacityTracker::OnMaxValueChanged);
    }
    ValueCapacityTracker(const ValueCapacityTracker&) = delete;
    ValueCapacityTracker& operator=(const ValueCapacityTracker&) = delete;

    Engine::Sink<Values::IValue<T>*>& ValueChanged() override { return _valueChanged; }
    Engine::Sink<Values::IValue<T>*>& MaxValueChanged() override { return _maxValueChanged; }
    Values::IValue<T>* Value() const override { return _value; }
    Values::IValue<T>* MaxValue() const override { return _maxValue; }

    bool IsFull() const { return _value->Value() >= _maxValue->Value(); }
    std::string ToString() const override { return Text(_value->Value()) + "/" + Text(_maxValue->Value()); }

private:
    void OnValueChanged(T) { _valueChanged.Raise(_value); }
    void OnMaxValueChanged(T) { _maxValueChanged.Raise(_maxValue); }

    Engine::Event<Values::IValue<T>*> _valueChanged;
    Engine::Event<Values::IValue<T>*> _maxValueChanged;
    Values::IValue<T>* _value;
    Values::IValue<T>* _maxValue;
    Engine::ScopedConnection<T> _valueListening;
    Engine::ScopedConnection<T> _maxValueListening;
};

}  // namespace Kelbo::Common::Capacity
