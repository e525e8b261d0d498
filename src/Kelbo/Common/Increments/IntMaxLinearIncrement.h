// Int curve that adds the increase per level and never reads above its maximum.
#pragma once

#include "Kelbo/Common/Increments/IncrementCurve.h"

namespace Kelbo::Common::Increments {

class IntMaxLinearIncrement : public IncrementCurve<int> {
public:
    IntMaxLinearIncrement(Upgrade::IUpgradable* upgradable, int baseValue, int maxValue, int increase,
                          bool hasZeroLevel);

    int GetValueForCount(int count) override;
    // Beyond one level the total runs from the uncapped value, without the cap.
    int GetSumValueForNextCount(int count) override;
    int GetDifferentValueForNextCount(int count) override;
    int GetCountIterationForValue(double value) override;

protected:
    int Advance(int running, int steps) const override;
    int Cap(int running) const override;

private:
    int _maxValue = 0;
};

}  // namespace Kelbo::Common::Increments
