// Int curve that multiplies by the increase per level; it has no sum or count of its own.
#pragma once

#include "Kelbo/Common/Increments/IncrementCurve.h"

namespace Kelbo::Common::Increments {

// Stays silent when a change leaves its level where it was.
class IntPowerIncrement : public IncrementCurve<int> {
public:
    IntPowerIncrement(Upgrade::IUpgradable* upgradable, int baseValue, int increase, bool hasZeroLevel);

    int GetValueForCount(int count) override;
    // Not supported beyond 0 levels: throws std::logic_error.
    int GetSumValueForNextCount(int count) override;
    int GetDifferentValueForNextCount(int count) override;
    // Not supported: throws std::logic_error.
    int GetCountIterationForValue(double value) override;

protected:
    int Advance(int running, int steps) const override;
    bool RaisesOnSameLevel() const override { return false; }
};

}  // namespace Kelbo::Common::Increments
