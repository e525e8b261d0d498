// One bonus of a manager: a profit booster, offline seconds, or a text only.
#pragma once

#include <string>

#include "Game/Purchasing/Data/RewardType.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Configs {

struct ManagerBonusData {
    Data::RewardType RewardType = Data::RewardType::Null;
    double BonusValue = 0.0;
    std::string BonusDescription;  // localization key
};

ENGINE_JSON_RECORD(ManagerBonusData, RewardType, BonusValue, BonusDescription)

}  // namespace Game::Purchasing::Configs
