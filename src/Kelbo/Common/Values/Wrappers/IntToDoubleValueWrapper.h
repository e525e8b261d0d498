// Shows an int value as a double; the int it follows can be swapped.
#pragma once

#include <memory>

#include "Kelbo/Common/Values/IntValue.h"

namespace Kelbo::Common::Values::Wrappers {

class IntToDoubleValueWrapper : public virtual IValue<double> {
public:
    // Follows an IntValue(0) of its own.
    IntToDoubleValueWrapper();
    explicit IntToDoubleValueWrapper(IValue<int>* value);

    Engine::Event<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Leaves the current int and follows this one from now on.
    void SetValue(IValue<int>* value);

private:
    void OnValueChanged(int value);

    Engine::Event<double> _valueChanged;
    double _value = 0.0;
    IValue<int>* _baseValue = nullptr;
    std::unique_ptr<IntValue> _ownValue;
};

}  // namespace Kelbo::Common::Values::Wrappers
