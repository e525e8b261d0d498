// Save record of every vending machine or every rubbish bin.
#pragma once

#include <vector>

#include "Game/Core/World/Fillable/Data/FillableStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Fillable::Data {

struct FillableStateCollectionData {
    std::vector<FillableStateData> Content;
};

ENGINE_JSON_RECORD(FillableStateCollectionData, Content)

}  // namespace Game::Core::World::Fillable::Data
