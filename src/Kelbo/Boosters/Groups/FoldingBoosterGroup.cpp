// A group that reads as the sum of its active members.
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"

namespace Kelbo::Boosters::Groups {

// Sums the active members, starting from a base booster that is either supplied or owned. The
// supplied one is switched on before it is added, so the first sum already counts it.
FoldingBoosterGroup::FoldingBoosterGroup(Common::IBooster<>* baseValue) {
    baseValue->SetActive(true);
    Add(baseValue, true);
}

FoldingBoosterGroup::FoldingBoosterGroup(bool isActive) : _ownBase(std::make_unique<Common::Booster>(1.0, isActive)) {
    Add(_ownBase.get(), true);
}

void FoldingBoosterGroup::Add(Common::IBooster<>* booster, bool isRecalculate) {
    Append(booster);
    // When skipped, Value() keeps the old sum until the next recompute, which a member's event can
    // also trigger.
    if (isRecalculate) Recompute();
}

void FoldingBoosterGroup::Recalculate() { Recompute(); }

double FoldingBoosterGroup::Combine(const std::vector<Common::IBooster<>*>& active) const {
    double sum = 0.0;
    // An owned active base of 1.0 with members 0.5 and 0.25 gives 1.75.
    for (const Common::IBooster<>* booster : active) sum += booster->Value();
    return sum;
}

}  // namespace Kelbo::Boosters::Groups
