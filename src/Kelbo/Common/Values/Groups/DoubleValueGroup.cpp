// A double whose reading is a rule (sum, product) over member values, recomputed on every member change.
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"

#include <algorithm>

namespace Kelbo::Common::Values::Groups {

DoubleValueGroup::DoubleValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup)
    : _matchGroup(std::move(matchGroup)) {}

DoubleValueGroup& DoubleValueGroup::Add(IValue<double>* value, bool isRecalculate) {
    _values.push_back(value);
    value->ValueChanged().Add(this, &DoubleValueGroup::OnValueChanged);
    if (isRecalculate) Recalculate();
    return *this;
}

DoubleValueGroup& DoubleValueGroup::Add(IValue<int>* value, bool isRecalculate) {
    _wrappers.push_back(std::make_unique<Wrappers::IntToDoubleValueWrapper>(value));
    return Add(static_cast<IValue<double>*>(_wrappers.back().get()), isRecalculate);
}

DoubleValueGroup& DoubleValueGroup::Remove(IValue<double>* value, bool isRecalculate) {
    auto it = std::find(_values.begin(), _values.end(), value);
    if (it != _values.end()) _values.erase(it);
    value->ValueChanged().Remove(this, &DoubleValueGroup::OnValueChanged);
    if (isRecalculate) Recalculate();
    return *this;
}

void DoubleValueGroup::Recalculate() {
    _value = _matchGroup->Recalculate(_values);
    _valueChanged.Raise(_value);
}

// The member's reading is not used: the rule runs over all members.
void DoubleValueGroup::OnValueChanged(double) { Recalculate(); }

}  // namespace Kelbo::Common::Values::Groups
