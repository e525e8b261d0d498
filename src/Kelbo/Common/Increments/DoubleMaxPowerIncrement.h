// Double curve that multiplies by the increase per level and never reads above its maximum.
#pragma once

#include "Kelbo/Common/Increments/IncrementCurve.h"

namespace Kelbo::Common::Increments {

class DoubleMaxPowerIncrement : public IncrementCurve<double> {
public:
    DoubleMaxPowerIncrement(Upgrade::IUpgradable* upgradable, double baseValue, double maxValue, double increase,
                            bool hasZeroLevel);

    double GetValueForCount(int count) override;
    // Beyond one level the total runs from the uncapped value, without the cap.
    double GetSumValueForNextCount(int count) override;
    double GetDifferentValueForNextCount(int count) override;
    int GetCountIterationForValue(double value) override;

protected:
    double Advance(double running, int steps) const override;
    double Cap(double running) const override;

private:
    double _maxValue = 0.0;
};

}  // namespace Kelbo::Common::Increments
