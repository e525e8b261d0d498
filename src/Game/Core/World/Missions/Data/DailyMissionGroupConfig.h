// Configuration of the daily missions: how many are drawn a day and the pool they are drawn from.
#pragma once

#include <vector>

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct DailyMissionGroupConfig {
    static constexpr const char* Path = "Game/DailyMissions/";
    static constexpr const char* AssetPath = "Game/DailyMissions/DailyMissionGroupConfig";

    int CountPerDay = 0;
    std::vector<MissionConfig> Missions;
};

ENGINE_JSON_RECORD(DailyMissionGroupConfig, CountPerDay, Missions)

}  // namespace Game::Core::World::Missions::Data
