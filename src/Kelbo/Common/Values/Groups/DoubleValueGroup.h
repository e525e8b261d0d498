// A double whose reading is a rule (sum, product) over member values, recomputed on every member change.
#pragma once

#include <memory>
#include <vector>

#include "Kelbo/Common/Values/Groups/MatchGroup/IMatchGroup.h"
#include "Kelbo/Common/Values/Wrappers/IntToDoubleValueWrapper.h"

namespace Kelbo::Common::Values::Groups {

// Members are not owned and must outlive the group or stay silent after it is gone: the group keeps its
// subscriptions for its whole life.
class DoubleValueGroup : public virtual IValue<double> {
public:
    // Reads 0 until the first recomputation.
    explicit DoubleValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup);

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // A member added twice counts twice.
    DoubleValueGroup& Add(IValue<double>* value, bool isRecalculate);
    // Joins through a wrapper of the group's own, which is why such a member cannot be removed.
    DoubleValueGroup& Add(IValue<int>* value, bool isRecalculate);
    // Takes out the first occurrence; a value that is not a member only recomputes (when asked).
    DoubleValueGroup& Remove(IValue<double>* value, bool isRecalculate);
    void Recalculate();

private:
    void OnValueChanged(double value);

    Engine::Event<double> _valueChanged;
    double _value = 0.0;
    std::vector<IValue<double>*> _values;
    std::unique_ptr<MatchGroup::IMatchGroup<double>> _matchGroup;
    std::vector<std::unique_ptr<Wrappers::IntToDoubleValueWrapper>> _wrappers;
};

}  // namespace Kelbo::Common::Values::Groups
