// Int curve that adds the increase per level (the energy cost of improvable objects, blueprint prices).
#include "Kelbo/Common/Increments/IntLinearIncrement.h"

namespace Kelbo::Common::Increments {

IntLinearIncrement::IntLinearIncrement(Upgrade::IUpgradable* upgradable, int baseValue, int increase,
                                       bool hasZeroLevel)
    : IncrementCurve<int>(upgradable, baseValue, increase, hasZeroLevel) {
    Follow(baseValue);
}

int IntLinearIncrement::Advance(int running, int steps) const { return WrapAdd(running, WrapMul(_increase, steps)); }

int IntLinearIncrement::GetValueForCount(int count) {
    if (count == 0) return 0;
    return WrapAdd(_baseValue, WrapMul(_increase, WrapSub(count, 1)));
}

int IntLinearIncrement::GetSumValueForNextCount(int count) {
    if (count == 1) return Value();
    return WrapLinearSum(Value(), _increase, count);
}

int IntLinearIncrement::GetDifferentValueForNextCount(int count) { return WrapMul(_increase, count); }

int IntLinearIncrement::GetCountIterationForValue(double value) { return LinearCount(value); }

}  // namespace Kelbo::Common::Increments
