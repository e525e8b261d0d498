// Int curve that adds the increase per level and never reads above its maximum.
#include "Kelbo/Common/Increments/IntMaxLinearIncrement.h"

#include <algorithm>

namespace Kelbo::Common::Increments {

IntMaxLinearIncrement::IntMaxLinearIncrement(Upgrade::IUpgradable* upgradable, int baseValue, int maxValue,
                                             int increase, bool hasZeroLevel)
    : IncrementCurve<int>(upgradable, baseValue, increase, hasZeroLevel), _maxValue(maxValue) {
    Follow(baseValue);
}

int IntMaxLinearIncrement::Advance(int running, int steps) const {
    return WrapAdd(running, WrapMul(_increase, steps));
}

int IntMaxLinearIncrement::Cap(int running) const { return std::min(running, _maxValue); }

int IntMaxLinearIncrement::GetValueForCount(int count) {
    if (count == 0) return 0;
    return WrapAdd(_baseValue, WrapMul(_increase, WrapSub(count, 1)));
}

int IntMaxLinearIncrement::GetSumValueForNextCount(int count) {
    if (count == 1) return Value();
    return WrapLinearSum(Running(), _increase, count);
}

int IntMaxLinearIncrement::GetDifferentValueForNextCount(int count) { return WrapMul(_increase, count); }

int IntMaxLinearIncrement::GetCountIterationForValue(double value) { return LinearCount(value); }

}  // namespace Kelbo::Common::Increments
