// Product of double members (1 for none).
#include "Kelbo/Common/Values/Groups/MatchGroup/MultiplicationMatchGroup.h"

namespace Kelbo::Common::Values::Groups::MatchGroup {

double MultiplicationMatchGroup::Recalculate(const std::vector<IValue<double>*>& values) {
    double product = 1.0;
    for (IValue<double>* value : values) product = value->Value() * product;
    return product;
}

}  // namespace Kelbo::Common::Values::Groups::MatchGroup
