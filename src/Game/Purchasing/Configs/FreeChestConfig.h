// Configuration of the free chest: advertisement chests per day, the pause between two and the gem compensation.
#pragma once

#include <string>

#include "engine/Resources/Json.h"

namespace Game::Purchasing::Configs {

struct FreeChestConfig {
    // Asset name inside the chests folder.
    static constexpr const char* AssetName = "FreeChestConfig";

    std::string Name;
    int CountChestPerDay = 0;
    int PauseBetweenInSeconds = 0;
    int RewardCount = 0;   // carried, not read
    int Compensation = 0;  // gems for a chest that finds no visitor kind to take a card
};

ENGINE_JSON_RECORD(FreeChestConfig, Name, CountChestPerDay, PauseBetweenInSeconds, RewardCount, Compensation)

}  // namespace Game::Purchasing::Configs
