// Save record of one departure point: its open flag and its routes.
#pragma once

#include "Game/Core/World/Departure/Data/RouteStateCollectionData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Departure::Data {

struct DeptPointStateData {
    int Id = 0;
    bool IsOpen = false;
    RouteStateCollectionData Routes;
};

ENGINE_JSON_RECORD(DeptPointStateData, Id, IsOpen, Routes)

}  // namespace Game::Core::World::Departure::Data
