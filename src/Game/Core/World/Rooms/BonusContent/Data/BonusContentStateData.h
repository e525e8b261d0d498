// Save record of a room's bonuses.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/BonusContent/Data/BonusImprovedStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::BonusContent::Data {

struct BonusContentStateData {
    std::vector<BonusImprovedStateData> Content;
};

ENGINE_JSON_RECORD(BonusContentStateData, Content)

}  // namespace Game::Core::World::Rooms::BonusContent::Data
