// Level range and price curve of an improvable object, as configured.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Improved::Data {

struct LevelUpgradableData {
    double UpgradePrice = 0.0;  // price of the first level-up
    double CoefPrice = 0.0;     // price factor per level
    int StartLevel = 0;         // a new object starts here; a lower saved level is raised to it
    int MaximumLevel = 0;
};

ENGINE_JSON_RECORD(LevelUpgradableData, UpgradePrice, CoefPrice, StartLevel, MaximumLevel)

}  // namespace Game::Improved::Data
