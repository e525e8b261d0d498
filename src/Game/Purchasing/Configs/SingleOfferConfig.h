// Configuration of one store offer: a gem pack sold for real money or a chest pack sold for gems.
#pragma once

#include <string>

#include "Game/Purchasing/Data/RewardType.h"
#include "engine/Resources/Json.h"

namespace Game::Purchasing::Configs {

struct SingleOfferConfig {
    int Id = 0;
    std::string ProductId;    // platform product id of a real-money offer
    std::string Icon;         // sprite name
    std::string Name;         // localization key
    std::string Description;  // localization key
    Data::RewardType RewardType = Data::RewardType::Null;  // what a gem pack gives
    int Count = 0;       // gems of a gem pack, chests of a chest pack
    int Price = 0;       // gems asked for a chest pack
    int ParamValue = 0;  // carried, not read
    std::string ParamString;
};

ENGINE_JSON_RECORD(SingleOfferConfig, Id, ProductId, Icon, Name, Description, RewardType, Count, Price, ParamValue,
                   ParamString)

}  // namespace Game::Purchasing::Configs
