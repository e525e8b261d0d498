// A LongValue whose reading is a rule over 64-bit members, recomputed on every member change.
#include "Kelbo/Common/Values/Groups/LongValueGroup.h"

namespace Kelbo::Common::Values::Groups {

LongValueGroup::LongValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<std::int64_t>> matchGroup)
    : LongValue(0), _matchGroup(std::move(matchGroup)) {}

LongValueGroup& LongValueGroup::Add(IValue<std::int64_t>* value, bool isRecalculate) {
    _values.push_back(value);
    value->ValueChanged().Add(this, &LongValueGroup::OnValueChanged);
    if (isRecalculate) Recalculate();
    return *this;
}

void LongValueGroup::Recalculate() { SetValue(_matchGroup->Recalculate(_values)); }

void LongValueGroup::OnValueChanged(std::int64_t) { Recalculate(); }

}  // namespace Kelbo::Common::Values::Groups
