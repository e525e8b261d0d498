// Save record of one visitor kind: its trust level and its cards.
#pragma once

#include "Game/Core/World/Visitors/Data/BlueprintsStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Visitors::Data {

struct VisitorStateData {
    int Id = 0;
    int TrustLevel = 0;
    BlueprintsStateData Blueprints;
};

ENGINE_JSON_RECORD(VisitorStateData, Id, TrustLevel, Blueprints)

}  // namespace Game::Core::World::Visitors::Data
