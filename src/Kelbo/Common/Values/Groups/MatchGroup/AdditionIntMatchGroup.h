// Sum of int members (0 for none); leaving the 32-bit range is an error, not a wrap.
#pragma once

#include "Kelbo/Common/Values/Groups/MatchGroup/IMatchGroup.h"

namespace Kelbo::Common::Values::Groups::MatchGroup {

class AdditionIntMatchGroup : public virtual IMatchGroup<int> {
public:
    // Throws std::overflow_error when the sum leaves the int range.
    int Recalculate(const std::vector<IValue<int>*>& values) override;
};

}  // namespace Kelbo::Common::Values::Groups::MatchGroup
