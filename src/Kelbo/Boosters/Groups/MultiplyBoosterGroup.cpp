// A group that reads as the product of its active members (1 when there is none).
#include "Kelbo/Boosters/Groups/MultiplyBoosterGroup.h"

namespace Kelbo::Boosters::Groups {

MultiplyBoosterGroup::MultiplyBoosterGroup() { Recompute(); }

double MultiplyBoosterGroup::Combine(const std::vector<Common::IBooster<>*>& active) const {
    double current = 1.0;
    for (const Common::IBooster<>* booster : active) current = booster->Value() * current;
    return current;
}

}  // namespace Kelbo::Boosters::Groups
