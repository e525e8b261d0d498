// Save record of today's daily mission set and the day it was drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Core/World/Missions/Data/DailyMissionStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct DailyMissionsStateData {
    std::int64_t LastUpdateDate = 0;  // local midnight of the day the set was drawn, as a file time
    std::vector<DailyMissionStateData> Content;
};

ENGINE_JSON_RECORD(DailyMissionsStateData, LastUpdateDate, Content)

}  // namespace Game::Core::World::Missions::Data
