// Sum of double members (0 for none).
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"

namespace Kelbo::Common::Values::Groups::MatchGroup {

double AdditionDoubleMatchGroup::Recalculate(const std::vector<IValue<double>*>& values) {
    double sum = 0.0;
    for (IValue<double>* value : values) sum += value->Value();
    return sum;
}

}  // namespace Kelbo::Common::Values::Groups::MatchGroup
