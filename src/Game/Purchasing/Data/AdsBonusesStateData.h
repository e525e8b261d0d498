// Save record of the ad bonuses (only the temporary money bonus keeps anything).
#pragma once

#include "Game/Purchasing/Data/TemporaryMoneyBonusStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Data {

struct AdsBonusesStateData {
    TemporaryMoneyBonusStateData TemporaryMoneyBonus;
};

ENGINE_JSON_RECORD(AdsBonusesStateData, TemporaryMoneyBonus)

}  // namespace Game::Purchasing::Data
