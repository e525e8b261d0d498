// The two ad bonuses, built and saved by the store.
#include "Game/Purchasing/Bonuses/AdsBonuses.h"

namespace Game::Purchasing::Bonuses {

AdsBonuses::AdsBonuses(const Data::AdsBonusesStateData& stateData, const Reward::RewardAccrual* rewardAccrual)
    : _temporaryMoneyBonus(stateData.TemporaryMoneyBonus), _moneyBonus(rewardAccrual) {}

Data::AdsBonusesStateData AdsBonuses::GetStateData() const { return {_temporaryMoneyBonus.GetStateData()}; }

}  // namespace Game::Purchasing::Bonuses
