// Save record of the currencies: gems, and money and reputation as big numbers.
#pragma once

#include "Kelbo/ScientificNotation/ScientificNotationData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Data {

struct GameCurrencyStateData {
    int Gems = 0;
    Kelbo::ScientificNotation::ScientificNotationData Money;
    Kelbo::ScientificNotation::ScientificNotationData Reputation;
};

ENGINE_JSON_RECORD(GameCurrencyStateData, Gems, Money, Reputation)

}  // namespace Game::Core::World::Data
