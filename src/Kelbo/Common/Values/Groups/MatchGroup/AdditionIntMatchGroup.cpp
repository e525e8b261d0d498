// Sum of int members (0 for none); leaving the 32-bit range is an error, not a wrap.
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionIntMatchGroup.h"

#include <stdexcept>

namespace Kelbo::Common::Values::Groups::MatchGroup {

int AdditionIntMatchGroup::Recalculate(const std::vector<IValue<int>*>& values) {
    int sum = 0;
    for (IValue<int>* value : values) {
        // Checked at every step: an intermediate overflow is an error even if later members would bring it back.
        if (__builtin_add_overflow(sum, value->Value(), &sum))
            throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    }
    return sum;
}

}  // namespace Kelbo::Common::Values::Groups::MatchGroup
