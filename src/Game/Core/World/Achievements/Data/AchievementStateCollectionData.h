// Save record of every achievement, group by group.
#pragma once

#include <vector>

#include "Game/Core/World/Achievements/Data/AchievementStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Achievements::Data {

struct AchievementStateCollectionData {
    std::vector<AchievementStateData> Content;
};

ENGINE_JSON_RECORD(AchievementStateCollectionData, Content)

}  // namespace Game::Core::World::Achievements::Data
