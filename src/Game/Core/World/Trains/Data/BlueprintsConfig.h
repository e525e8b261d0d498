// Card levels of one visitor kind: how many levels, their card prices and the bonus they give.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Trains::Data {

struct BlueprintsConfig {
    int MaximumLevel = 0;
    int UpgradePrice = 0;          // cards for the first card level
    int IncreaseUpgradePrice = 0;  // more cards for every further level
    double Bonus = 0.0;            // ticket bonus at card level 0
    double IncreaseBonus = 0.0;    // added per card level
};

ENGINE_JSON_RECORD(BlueprintsConfig, MaximumLevel, UpgradePrice, IncreaseUpgradePrice, Bonus, IncreaseBonus)

}  // namespace Game::Core::World::Trains::Data
