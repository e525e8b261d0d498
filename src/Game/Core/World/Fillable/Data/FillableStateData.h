// Save record of one vending machine or rubbish bin: its id and fill level.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Fillable::Data {

struct FillableStateData {
    int Id = 0;
    int Progress = 0;
};

ENGINE_JSON_RECORD(FillableStateData, Id, Progress)

}  // namespace Game::Core::World::Fillable::Data
