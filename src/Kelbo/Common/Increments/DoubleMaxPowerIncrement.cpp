// Double curve that multiplies by the increase per level and never reads above its maximum.
#include "Kelbo/Common/Increments/DoubleMaxPowerIncrement.h"

#include <algorithm>
#include <cmath>

namespace Kelbo::Common::Increments {

DoubleMaxPowerIncrement::DoubleMaxPowerIncrement(Upgrade::IUpgradable* upgradable, double baseValue,
                                                 double maxValue, double increase, bool hasZeroLevel)
    : IncrementCurve<double>(upgradable, baseValue, increase, hasZeroLevel), _maxValue(maxValue) {
    Follow(baseValue);
}

double DoubleMaxPowerIncrement::Advance(double running, int steps) const {
    return running * std::pow(_increase, steps);
}

double DoubleMaxPowerIncrement::Cap(double running) const { return std::min(running, _maxValue); }

double DoubleMaxPowerIncrement::GetValueForCount(int count) {
    if (count == 0) return 0.0;
    return _baseValue * std::pow(_increase, static_cast<double>(count) - 1.0);
}

double DoubleMaxPowerIncrement::GetSumValueForNextCount(int count) {
    if (count == 0) return 0.0;
    if (count == 1) return Value();
    return Running() * (std::pow(_increase, count) - 1.0) / (_increase - 1.0);
}

double DoubleMaxPowerIncrement::GetDifferentValueForNextCount(int count) {
    return GetValueForCount(count) - Running();
}

int DoubleMaxPowerIncrement::GetCountIterationForValue(double value) { return PowerCount(value); }

}  // namespace Kelbo::Common::Increments
