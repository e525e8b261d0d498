// Save record of one visitor kind's cards: the card level and the cards in stock.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Visitors::Data {

struct BlueprintsStateData {
    int Level = 0;
    int InStock = 0;
};

ENGINE_JSON_RECORD(BlueprintsStateData, Level, InStock)

}  // namespace Game::Core::World::Visitors::Data
