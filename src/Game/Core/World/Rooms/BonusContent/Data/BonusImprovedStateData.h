// Save record of one room bonus: whether it was bought.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::BonusContent::Data {

struct BonusImprovedStateData {
    int Id = 0;
    bool IsPurchased = false;
};

ENGINE_JSON_RECORD(BonusImprovedStateData, Id, IsPurchased)

}  // namespace Game::Core::World::Rooms::BonusContent::Data
