// Save record of one story mission group: which mission it is on and that mission's record.
#pragma once

#include "Game/Core/World/Missions/Data/MissionStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct MissionGroupStateData {
    int GroupId = 0;
    int MissionId = 0;  // 0 reads as the group's first mission
    MissionStateData Mission;
};

ENGINE_JSON_RECORD(MissionGroupStateData, GroupId, MissionId, Mission)

}  // namespace Game::Core::World::Missions::Data
