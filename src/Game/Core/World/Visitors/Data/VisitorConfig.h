// Configuration of one visitor kind: its texts and picture, its trust levels and its card levels.
#pragma once

#include <string>

#include "Game/Core/World/Trains/Data/BlueprintsConfig.h"
#include "Game/Improved/Data/LevelUpgradableData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Visitors::Data {

struct VisitorConfig {
    int Id = 0;                       // also the kind id of the walking visitors
    std::string Name;                 // localization key
    std::string Icon;                 // sprite name
    double TrustBonus = 0.0;          // ticket bonus at trust level 0
    double IncreaseTrustBonus = 0.0;  // added per trust level
    Game::Improved::Data::LevelUpgradableData TrustLevel;
    Trains::Data::BlueprintsConfig Blueprints;
};

ENGINE_JSON_RECORD(VisitorConfig, Id, Name, Icon, TrustBonus, IncreaseTrustBonus, TrustLevel, Blueprints)

}  // namespace Game::Core::World::Visitors::Data
