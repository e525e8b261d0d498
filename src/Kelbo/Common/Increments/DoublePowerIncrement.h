// Double curve that multiplies by the increase per level (upgrade prices).
#pragma once

#include "Kelbo/Common/Increments/IncrementCurve.h"

namespace Kelbo::Common::Increments {

// An increase of 1 makes the sums and counts undefined (0 / 0); configurations avoid it.
class DoublePowerIncrement : public IncrementCurve<double> {
public:
    DoublePowerIncrement(Upgrade::IUpgradable* upgradable, double baseValue, double increase, bool hasZeroLevel);

    double GetValueForCount(int count) override;
    double GetSumValueForNextCount(int count) override;
    double GetDifferentValueForNextCount(int count) override;
    int GetCountIterationForValue(double value) override;

protected:
    double Advance(double running, int steps) const override;
};

}  // namespace Kelbo::Common::Increments
