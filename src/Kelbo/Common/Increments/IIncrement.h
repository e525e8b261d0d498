// A number derived from a level (a price, bonus, time or cost) that follows every level change.
#pragma once

#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Common::Increments {

template <class T>
class IIncrement : public virtual Values::IValue<T> {
public:
    // The level the curve was last derived for.
    virtual int Level() const = 0;
    // The n-th level's value counted from the base, without the zero-level step or a cap; 0 for n = 0.
    virtual T GetValueForCount(int count) = 0;
    // Total of the next n values from the current one.
    virtual T GetSumValueForNextCount(int count) = 0;
    virtual T GetDifferentValueForNextCount(int count) = 0;
    // How many further levels an amount pays for, at least 1 and at most the levels left to the maximum.
    virtual int GetCountIterationForValue(double value) = 0;
};

}  // namespace Kelbo::Common::Increments
