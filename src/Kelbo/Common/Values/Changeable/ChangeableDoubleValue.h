// A mirrored double that also reports each change as the pair (last, current).
#pragma once

#include "Kelbo/Common/Values/VariableDoubleValue.h"
#include "Kelbo/Delegates/ValueChanged.h"

namespace Kelbo::Common::Values::Changeable {

template <class T>  // T: an IValue<double>
class ChangeableDoubleValue : public VariableDoubleValue<T> {
public:
    explicit ChangeableDoubleValue(T* baseValue)
        : VariableDoubleValue<T>(baseValue), _lastValue(baseValue->Value()) {}

    // Handlers have the shape of Kelbo::Delegates::ValueChanged (last, current); a swap of the base
    // reports the old base's last reading against the new base's.
    Engine::Event<double, double> Changed;

protected:
    void BaseValueOnValueChanged(double value) override {
        const double last = _lastValue;
        _lastValue = value;
        this->_value = value;
        this->_valueChanged.Raise(value);
        Changed.Raise(last, value);
    }

    double _lastValue = 0.0;
};

}  // namespace Kelbo::Common::Values::Changeable
