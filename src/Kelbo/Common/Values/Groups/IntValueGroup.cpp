// An IntValue whose reading is a rule over int members, recomputed on every member change.
#include "Kelbo/Common/Values/Groups/IntValueGroup.h"

namespace Kelbo::Common::Values::Groups {

IntValueGroup::IntValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<int>> matchGroup)
    : IntValue(0), _matchGroup(std::move(matchGroup)) {}

IntValueGroup& IntValueGroup::Add(IValue<int>* value, bool isRecalculate) {
    _values.push_back(value);
    value->ValueChanged().Add(this, &IntValueGroup::OnValueChanged);
    if (isRecalculate) Recalculate();
    return *this;
}

void IntValueGroup::Recalculate() { SetValue(_matchGroup->Recalculate(_values)); }

void IntValueGroup::OnValueChanged(int) { Recalculate(); }

}  // namespace Kelbo::Common::Values::Groups
