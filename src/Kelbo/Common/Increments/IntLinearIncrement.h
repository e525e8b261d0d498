// Int curve that adds the increase per level (the energy cost of improvable objects, blueprint prices).
#pragma once

#include "Kelbo/Common/Increments/IncrementCurve.h"

namespace Kelbo::Common::Increments {

class IntLinearIncrement : public IncrementCurve<int> {
public:
    IntLinearIncrement(Upgrade::IUpgradable* upgradable, int baseValue, int increase, bool hasZeroLevel);

    int GetValueForCount(int count) override;
    int GetSumValueForNextCount(int count) override;
    int GetDifferentValueForNextCount(int count) override;
    int GetCountIterationForValue(double value) override;

protected:
    int Advance(int running, int steps) const override;
};

}  // namespace Kelbo::Common::Increments
