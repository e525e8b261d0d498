// Configuration shared by all vending machines or all rubbish bins: what they hold, how fast they fill, what they pay.
#pragma once

#include "engine/Math/Math.h"
#include "engine/Math/MathJson.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Fillable::Data {

struct FillableConfig {
    int Volume = 0;                        // units held when full
    Engine::Vector2 FillingTimeInterval;   // seconds between two units: x the minimum, y the maximum
    double ProfitCoef = 0.0;               // money factor per unit when emptied
};

ENGINE_JSON_RECORD(FillableConfig, Volume, FillingTimeInterval, ProfitCoef)

}  // namespace Game::Core::World::Fillable::Data
