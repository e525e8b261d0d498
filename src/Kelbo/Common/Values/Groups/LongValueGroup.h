// A LongValue whose reading is a rule over 64-bit members, recomputed on every member change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Kelbo/Common/Values/Groups/MatchGroup/IMatchGroup.h"
#include "Kelbo/Common/Values/LongValue.h"

namespace Kelbo::Common::Values::Groups {

// Members are not owned; the group keeps its subscriptions for its whole life.
class LongValueGroup : public LongValue {
public:
    // Reads 0 until the first recomputation.
    explicit LongValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<std::int64_t>> matchGroup);

    LongValueGroup& Add(IValue<std::int64_t>* value, bool isRecalculate);
    void Recalculate();

private:
    void OnValueChanged(std::int64_t value);

    std::vector<IValue<std::int64_t>*> _values;
    std::unique_ptr<MatchGroup::IMatchGroup<std::int64_t>> _matchGroup;
};

}  // namespace Kelbo::Common::Values::Groups
