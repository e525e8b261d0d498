// Configuration of one manager sold for real money: its bonuses and its special effect.
#pragma once

#include <string>
#include <vector>

#include "Game/Purchasing/Configs/ManagerBonusData.h"
#include "Game/Purchasing/Data/RewardType.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Configs {

struct ManagerOfferConfig {
    int Id = 0;       // save key
    int OrderId = 0;  // position in the lists, ascending
    std::string ProductId;
    std::string Icon;  // sprite name
    std::string Name;  // localization key
    // AutoCollect: the scene collects machines and bins; Reputation: double reputation per served visitor.
    Data::RewardType SpecialRewardType = Data::RewardType::Null;
    // Shown by position: profit, offline time, special effect.
    std::vector<ManagerBonusData> Bonuses;
};

ENGINE_JSON_RECORD(ManagerOfferConfig, Id, OrderId, ProductId, Icon, Name, SpecialRewardType, Bonuses)

}  // namespace Game::Purchasing::Configs
