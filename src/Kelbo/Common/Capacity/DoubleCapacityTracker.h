// A double amount with a double capacity that knows when it is full.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"
#include "Kelbo/Common/IFullable.h"

namespace Kelbo::Common::Capacity {

class DoubleCapacityTracker : public virtual ICapacityTrackable<double>, public virtual IFullable {
public:
    // Sets the value, then the maximum; IsFull stays false until the first later change.
    DoubleCapacityTracker(double value, double maxValue);
    DoubleCapacityTracker(const DoubleCapacityTracker&) = delete;
    DoubleCapacityTracker& operator=(const DoubleCapacityTracker&) = delete;

    // Both numbers, after either changed.
    Engine::Event<double, double> ValuesChanged;
    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    Engine::Sink<double>& MaxValueChanged() override { return _maxValueChanged; }
    Engine::Sink<bool>& FullChanged() override { return _fullChanged; }

    double Value() const override { return _value; }
    double MaxValue() const override { return _maxValue; }
    bool IsFull() const override { return _isFull; }

    void SetValue(double value);
    void Add(double amount) { SetValue(_value + amount); }
    void SetMaxValue(double maxValue);
    double GetProgress() const { return _value / _maxValue; }

    // Short number texts with no decimals below 1000: "1.50K/20.00K".
    std::string ToString() const override;

private:
    void EvaluateFull(double);

    Engine::Event<double> _valueChanged;
    Engine::Event<double> _maxValueChanged;
    Engine::Event<bool> _fullChanged;
    double _value = 0.0;
    double _maxValue = 0.0;
    bool _isFull = false;
};

}  // namespace Kelbo::Common::Capacity
