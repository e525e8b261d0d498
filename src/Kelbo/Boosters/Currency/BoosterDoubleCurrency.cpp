// A double currency (reputation) whose additions can be multiplied by its own booster group.
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"

namespace Kelbo::Boosters::Currency {

BoosterDoubleCurrency::BoosterDoubleCurrency(double value) : DoubleCurrency(value) {}

void BoosterDoubleCurrency::Add(double value, bool isBoosterConsider) {
    if (isBoosterConsider) value *= BoosterGroup.Value();
    DoubleCurrency::Add(value);
}

}  // namespace Kelbo::Boosters::Currency
