// A boosted value: a base value times a booster group, kept up to date when either side changes.
#pragma once

#include "Kelbo/Boosters/BoostedValue.h"

namespace Kelbo::Boosters {

template <class T, class TU>  // both IValue<double>
class VariableBoosterValue : public BoostedValue<double, Common::IBooster<>, T, TU> {
public:
    using BoostedValue<double, Common::IBooster<>, T, TU>::BoostedValue;
};

}  // namespace Kelbo::Boosters
