// A double that mirrors a base value which can be swapped for another one.
#pragma once

#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Common::Values {

template <class T>  // T: an IValue<double>
class VariableDoubleValue : public virtual IValue<double> {
public:
    explicit VariableDoubleValue(T* baseValue) : _value(baseValue->Value()), _baseValue(baseValue) {
        // Bound through the virtual, so a derived class's handler is the one that runs.
        _baseValue->ValueChanged().Add(this, &VariableDoubleValue::BaseValueOnValueChanged);
    }

    Engine::Event<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    virtual void Set(T* baseValue) {
        _baseValue->ValueChanged().Remove(this, &VariableDoubleValue::BaseValueOnValueChanged);
        _baseValue = baseValue;
        _baseValue->ValueChanged().Add(this, &VariableDoubleValue::BaseValueOnValueChanged);
        BaseValueOnValueChanged(_baseValue->Value());
    }

protected:
    virtual void BaseValueOnValueChanged(double value) {
        _value = value;
        _valueChanged.Raise(value);
    }

    double _value = 0.0;
    T* _baseValue = nullptr;

private:
    Engine::Event<double> _valueChanged;
};

}  // namespace Kelbo::Common::Values
