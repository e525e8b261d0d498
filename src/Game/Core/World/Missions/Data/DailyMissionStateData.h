// Save record of one daily mission of today's set.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Missions::Data {

struct DailyMissionStateData {
    int ConfigId = 0;
    bool IsCompleted = false;
    bool IsCollected = false;
    double Progress = 0.0;
    double TargetProgress = 0.0;  // fixed when the set was drawn
};

ENGINE_JSON_RECORD(DailyMissionStateData, ConfigId, IsCompleted, IsCollected, Progress, TargetProgress)

}  // namespace Game::Core::World::Missions::Data
