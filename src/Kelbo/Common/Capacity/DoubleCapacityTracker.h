// A double amount with a double capacity that knows when it is full.
#pragma once

#include "Kelbo/Common/Capacity/ObservableCapacity.h"
#include "Kelbo/Common/IFullable.h"

namespace Kelbo::Common::Capacity {

class DoubleCapacityTracker : public ObservableCapacity<double>, public virtual IFullable {
public:
    // Sets the value, then the maximum; IsFull stays false until the first later change.
    DoubleCapacityTracker(double value, double maxValue);
    DoubleCapacityTracker(const DoubleCapacityTracker&) = delete;
    DoubleCapacityTracker& operator=(const DoubleCapacityTracker&) = delete;

    // Both numbers, after either changed.
    Engine::Event<double, double> ValuesChanged;
    Engine::Sink<bool>& FullChanged() override { return _fullChanged; }

    bool IsFull() const override { return _isFull; }

    void SetValue(double value);
    void Add(double amount) { SetValue(_value + amount); }
    void SetMaxValue(double maxValue);
    double GetProgress() const { return _value / _maxValue; }

    // Short number texts with no decimals below 1000: "1.50K/20.00K".
    std::string ToString() const override;

private:
    void EvaluateFull(double);

    Engine::Event<bool> _fullChanged;
    bool _isFull = false;
};

}  // namespace Kelbo::Common::Capacity
