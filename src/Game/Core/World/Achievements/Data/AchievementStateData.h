// Save record of one achievement.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Achievements::Data {

struct AchievementStateData {
    int Id = 0;
    int TargetProgress = 0;
    bool IsRewardReceived = false;
};

ENGINE_JSON_RECORD(AchievementStateData, Id, TargetProgress, IsRewardReceived)

}  // namespace Game::Core::World::Achievements::Data
