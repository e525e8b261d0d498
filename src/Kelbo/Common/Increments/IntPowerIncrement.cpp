// Int curve that multiplies by the increase per level; it has no sum or count of its own.
#include "Kelbo/Common/Increments/IntPowerIncrement.h"

#include <stdexcept>

namespace Kelbo::Common::Increments {

IntPowerIncrement::IntPowerIncrement(Upgrade::IUpgradable* upgradable, int baseValue, int increase,
                                     bool hasZeroLevel)
    : IncrementCurve<int>(upgradable, baseValue, increase, hasZeroLevel) {
    Follow(baseValue);
}

int IntPowerIncrement::Advance(int running, int steps) const { return WrapMulPow(running, _increase, steps); }

int IntPowerIncrement::GetValueForCount(int count) {
    if (count == 0) return 0;
    return WrapMulPow(_baseValue, _increase, WrapSub(count, 1));
}

int IntPowerIncrement::GetSumValueForNextCount(int count) {
    if (count == 0) return 0;
    throw std::logic_error("The method or operation is not implemented.");
}

int IntPowerIncrement::GetDifferentValueForNextCount(int count) { return WrapSub(GetValueForCount(count), Value()); }

int IntPowerIncrement::GetCountIterationForValue(double) {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace Kelbo::Common::Increments
