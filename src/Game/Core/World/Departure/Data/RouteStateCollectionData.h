// Save record of the routes of one departure point, in configuration order.
#pragma once

#include <vector>

#include "Game/Core/World/Departure/Data/RouteStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Departure::Data {

struct RouteStateCollectionData {
    std::vector<RouteStateData> Content;
};

ENGINE_JSON_RECORD(RouteStateCollectionData, Content)

}  // namespace Game::Core::World::Departure::Data
