// Save record of every departure point, in collection order.
#pragma once

#include <vector>

#include "Game/Core/World/Departure/Data/DeptPointStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Departure::Data {

struct DeptPointStateCollectionData {
    std::vector<DeptPointStateData> Content;
};

ENGINE_JSON_RECORD(DeptPointStateCollectionData, Content)

}  // namespace Game::Core::World::Departure::Data
