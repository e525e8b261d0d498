// Save record of every visitor kind, in collection order.
#pragma once

#include <vector>

#include "Game/Core/World/Visitors/Data/VisitorStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Visitors::Data {

struct VisitorStateCollectionData {
    std::vector<VisitorStateData> Content;
};

ENGINE_JSON_RECORD(VisitorStateCollectionData, Content)

}  // namespace Game::Core::World::Visitors::Data
