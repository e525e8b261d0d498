// Double curve that multiplies by the increase per level (upgrade prices).
#include "Kelbo/Common/Increments/DoublePowerIncrement.h"

#include <cmath>

namespace Kelbo::Common::Increments {

DoublePowerIncrement::DoublePowerIncrement(Upgrade::IUpgradable* upgradable, double baseValue, double increase,
                                           bool hasZeroLevel)
    : IncrementCurve<double>(upgradable, baseValue, increase, hasZeroLevel) {
    Follow(baseValue);
}

double DoublePowerIncrement::Advance(double running, int steps) const {
    return running * std::pow(_increase, steps);
}

double DoublePowerIncrement::GetValueForCount(int count) {
    if (count == 0) return 0.0;
    return _baseValue * std::pow(_increase, static_cast<double>(count) - 1.0);
}

double DoublePowerIncrement::GetSumValueForNextCount(int count) {
    if (count == 0) return 0.0;
    return Value() * (std::pow(_increase, count) - 1.0) / (_increase - 1.0);
}

double DoublePowerIncrement::GetDifferentValueForNextCount(int count) { return GetValueForCount(count) - Value(); }

int DoublePowerIncrement::GetCountIterationForValue(double value) { return PowerCount(value); }

}  // namespace Kelbo::Common::Increments
