// Save record of a room's content: the visitors inside it and the levels of its items.
#pragma once

#include <vector>

#include "Game/Improved/Data/ImprovedStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::Content::Data {

struct RoomContentStateData {
    int VisitorCount = 0;
    std::vector<Game::Improved::Data::ImprovedStateData> Content;
};

ENGINE_JSON_RECORD(RoomContentStateData, VisitorCount, Content)

}  // namespace Game::Core::World::Rooms::Content::Data
