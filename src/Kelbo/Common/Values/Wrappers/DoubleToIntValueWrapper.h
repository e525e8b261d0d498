// Shows a double value as an int, truncated toward zero.
#pragma once

#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Common::Values::Wrappers {

class DoubleToIntValueWrapper : public virtual IValue<int> {
public:
    explicit DoubleToIntValueWrapper(IValue<double>* value);

    Engine::Event<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

private:
    void OnValueChanged(double value);

    Engine::Event<int> _valueChanged;
    int _value = 0;
};

}  // namespace Kelbo::Common::Values::Wrappers
