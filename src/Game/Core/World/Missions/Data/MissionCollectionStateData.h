// Save record of every mission: today's daily set and the story groups in group order.
#pragma once

#include <vector>

#include "Game/Core/World/Missions/Data/DailyMissionsStateData.h"
#include "Game/Core/World/Missions/Data/MissionGroupStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct MissionCollectionStateData {
    DailyMissionsStateData DailyMissions;
    std::vector<MissionGroupStateData> Groups;
};

ENGINE_JSON_RECORD(MissionCollectionStateData, DailyMissions, Groups)

}  // namespace Game::Core::World::Missions::Data
