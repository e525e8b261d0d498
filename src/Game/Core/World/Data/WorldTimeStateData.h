// Save record of the world clock: its date and time as a file time (100 ns ticks since 1601-01-01).
#pragma once

#include <cstdint>

#include "engine/Resources/Json.h"

namespace Game::Core::World::Data {

struct WorldTimeStateData {
    // The world's civil date and time, encoded as if it were UTC, so no device zone or daylight saving moves it.
    std::int64_t Value = 0;
};

ENGINE_JSON_RECORD(WorldTimeStateData, Value)

}  // namespace Game::Core::World::Data
