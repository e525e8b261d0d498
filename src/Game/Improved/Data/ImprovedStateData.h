// Save record of one improvable object: its id and level.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Improved::Data {

struct ImprovedStateData {
    int Id = 0;
    int Level = 0;
};

ENGINE_JSON_RECORD(ImprovedStateData, Id, Level)

}  // namespace Game::Improved::Data
