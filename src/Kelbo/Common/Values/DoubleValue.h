// Observable double; every write is announced, also when the number stays the same.
#pragma once

#include "Kelbo/Common/Values/ISettable.h"

namespace Kelbo::Common::Values {

class DoubleValue : public virtual ISettable<double> {
public:
    explicit DoubleValue(double value);

    Engine::Event<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    void Set(double value) override;

private:
    Engine::Event<double> _valueChanged;
    double _value = 0.0;
};

}  // namespace Kelbo::Common::Values
