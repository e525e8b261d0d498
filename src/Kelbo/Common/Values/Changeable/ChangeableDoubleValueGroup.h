// Running sum of changeable values: each member change moves the sum by its difference.
#pragma once

#include <vector>

#include "Kelbo/Common/Values/Changeable/ChangeableDoubleValue.h"

namespace Kelbo::Common::Values::Changeable {

class ChangeableDoubleValueGroup : public virtual IValue<double> {
public:
    using Member = ChangeableDoubleValue<IValue<double>>;

    ChangeableDoubleValueGroup() = default;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    ChangeableDoubleValueGroup& Add(Member* value);
    // Not a member: nothing happens.
    ChangeableDoubleValueGroup& Remove(Member* value);

private:
    void OnMemberChanged(double last, double current);

    Engine::Event<double> _valueChanged;
    double _value = 0.0;
    std::vector<Member*> _values;
};

}  // namespace Kelbo::Common::Values::Changeable
