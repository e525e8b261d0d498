// Save record of every room, in collection order.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/Data/RoomStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::Data {

struct RoomStateCollectionData {
    std::vector<RoomStateData> Content;
};

ENGINE_JSON_RECORD(RoomStateCollectionData, Content)

}  // namespace Game::Core::World::Rooms::Data
