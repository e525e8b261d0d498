// The small icon of one reward kind, as mission, achievement and chest rows show it.
#pragma once

#include <string>

#include "Game/Purchasing/Data/RewardType.h"
#include "engine/Resources/Json.h"

namespace Game::Data {

struct RewardData {
    Purchasing::Data::RewardType Type = Purchasing::Data::RewardType::Null;
    std::string MiniIcon;  // sprite name
};

ENGINE_JSON_RECORD(RewardData, Type, MiniIcon)

}  // namespace Game::Data
