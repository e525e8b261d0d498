// Double curve that adds the increase per level (bonuses and interaction times of improvable objects).
#pragma once

#include "Kelbo/Common/Increments/IncrementCurve.h"

namespace Kelbo::Common::Increments {

// Without a zero level it reads 0 at level 0 until its level has once left 0.
class DoubleLinearIncrement : public IncrementCurve<double> {
public:
    DoubleLinearIncrement(Upgrade::IUpgradable* upgradable, double baseValue, double increase, bool hasZeroLevel);

    double GetValueForCount(int count) override;
    double GetSumValueForNextCount(int count) override;
    double GetDifferentValueForNextCount(int count) override;
    int GetCountIterationForValue(double value) override;

protected:
    double Advance(double running, int steps) const override;
};

}  // namespace Kelbo::Common::Increments
