// Configuration of one improvable object: a room's own improvement, a service place or a content item.
#pragma once

#include <string>

#include "Game/Improved/Data/ImprovedBonusType.h"
#include "Game/Improved/Data/LevelUpgradableData.h"
#include "engine/Resources/Json.h"

namespace Game::Improved::Data {

struct ImprovedConfig {
    int Id = 0;
    std::string Name;                   // localization key
    std::string Description;            // localization key
    std::string Icon;                   // sprite name
    int PointsCount = 0;                // service points of a service place
    double InteractTime = 0.0;          // seconds at level 1
    double IncreaseInteractTime = 0.0;  // added per level above 1
    ImprovedBonusType BonusType = ImprovedBonusType::Null;
    double Bonus = 0.0;          // at level 1
    double IncreaseBonus = 0.0;  // added per level above 1
    int Energy = 0;              // use at levels 0 and 1; also what opening a room asks for its improvement
    int IncreaseEnergy = 0;      // added per level above 1; also what one upgrade asks
    LevelUpgradableData UpgradeLevelData;
};

ENGINE_JSON_RECORD(ImprovedConfig, Id, Name, Description, Icon, PointsCount, InteractTime, IncreaseInteractTime,
                   BonusType, Bonus, IncreaseBonus, Energy, IncreaseEnergy, UpgradeLevelData)

}  // namespace Game::Improved::Data
