// A boosted whole number: a base value times a factor value, both ints, kept up to date when either side changes.
#pragma once

#include "Kelbo/Boosters/BoostedValue.h"

namespace Kelbo::Boosters {

template <class T, class TU>  // both IValue<int>
class IntVariableBoosterValue : public BoostedValue<int, Common::IBooster<int>, T, TU> {
public:
    using BoostedValue<int, Common::IBooster<int>, T, TU>::BoostedValue;
};

}  // namespace Kelbo::Boosters
