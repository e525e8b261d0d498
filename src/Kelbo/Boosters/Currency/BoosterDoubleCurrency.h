// A double currency (reputation) whose additions can be multiplied by its own booster group.
#pragma once

#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"

namespace Kelbo::Boosters::Currency {

class BoosterDoubleCurrency : public Kelbo::Common::Currency::DoubleCurrency {
public:
    explicit BoosterDoubleCurrency(double value);

    // Reads 1 + its active members.
    Groups::FoldingBoosterGroup BoosterGroup{true};

    // The one-argument Add adds without the multiplier.
    using DoubleCurrency::Add;
    // With isBoosterConsider the amount is first multiplied by BoosterGroup's value; a negative result throws
    // std::invalid_argument as any negative amount does.
    void Add(double value, bool isBoosterConsider);
};

}  // namespace Kelbo::Boosters::Currency
