// The two bonuses paid for watching an advertisement.
#pragma once

#include "Game/Purchasing/Bonuses/MoneyBonus.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Data/AdsBonusesStateData.h"

namespace Game::Purchasing::Bonuses {

// Owns both bonuses by value, so the references it hands out last as long as this object. Only the
// temporary bonus is restored from state data and written back to it; the money bonus is built
// from the accrual pointer alone.
class AdsBonuses {
public:
    AdsBonuses(const Data::AdsBonusesStateData& stateData, const Reward::RewardAccrual* rewardAccrual);

    // The Bonuses:: prefix is needed, since the accessor's name hides the type's inside the class.
    Bonuses::TemporaryMoneyBonus& TemporaryMoneyBonus() { return _temporaryMoneyBonus; }
    const Bonuses::TemporaryMoneyBonus& TemporaryMoneyBonus() const { return _temporaryMoneyBonus; }
    Bonuses::MoneyBonus& MoneyBonus() { return _moneyBonus; }
    const Bonuses::MoneyBonus& MoneyBonus() const { return _moneyBonus; }

    Data::AdsBonusesStateData GetStateData() const;

private:
    Bonuses::TemporaryMoneyBonus _temporaryMoneyBonus;
    Bonuses::MoneyBonus _moneyBonus;
};

}  // namespace Game::Purchasing::Bonuses
