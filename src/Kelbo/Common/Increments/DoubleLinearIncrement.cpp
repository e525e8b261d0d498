// Double curve that adds the increase per level (bonuses and interaction times of improvable objects).
#include "Kelbo/Common/Increments/DoubleLinearIncrement.h"

namespace Kelbo::Common::Increments {

DoubleLinearIncrement::DoubleLinearIncrement(Upgrade::IUpgradable* upgradable, double baseValue, double increase,
                                             bool hasZeroLevel)
    : IncrementCurve<double>(upgradable, baseValue, increase, hasZeroLevel) {
    Follow(hasZeroLevel ? baseValue : 0.0);
}

double DoubleLinearIncrement::Advance(double running, int steps) const { return running + _increase * steps; }

double DoubleLinearIncrement::GetValueForCount(int count) {
    if (count == 0) return 0.0;
    return _baseValue + _increase * (static_cast<double>(count) - 1.0);
}

// Summed term by term so that the total rounds the way the prices add up one after another.
double DoubleLinearIncrement::GetSumValueForNextCount(int count) {
    if (count == 1) return Value();
    double sum = 0.0;
    for (int k = 0; k < count; ++k) sum += Value() + _increase * k;
    return sum;
}

double DoubleLinearIncrement::GetDifferentValueForNextCount(int count) {
    return (Value() + _increase * count) - Value();
}

int DoubleLinearIncrement::GetCountIterationForValue(double value) { return LinearCount(value); }

}  // namespace Kelbo::Common::Increments
