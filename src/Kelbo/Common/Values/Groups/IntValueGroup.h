// An IntValue whose reading is a rule over int members, recomputed on every member change.
#pragma once

#include <memory>
#include <vector>

#include "Kelbo/Common/Values/Groups/MatchGroup/IMatchGroup.h"
#include "Kelbo/Common/Values/IntValue.h"

namespace Kelbo::Common::Values::Groups {

// Members are not owned; the group keeps its subscriptions for its whole life.
class IntValueGroup : public IntValue {
public:
    // Reads 0 until the first recomputation.
    explicit IntValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<int>> matchGroup);

    // The inherited Add(int) and Set still write the reading until the next recomputation.
    using IntValue::Add;
    IntValueGroup& Add(IValue<int>* value, bool isRecalculate);
    // A failing rule (an overflowing sum) leaves the reading as it was and reaches the caller.
    void Recalculate();

private:
    void OnValueChanged(int value);

    std::vector<IValue<int>*> _values;
    std::unique_ptr<MatchGroup::IMatchGroup<int>> _matchGroup;
};

}  // namespace Kelbo::Common::Values::Groups
