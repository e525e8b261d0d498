// Save record of one route: its open flag and the passengers boarded for the coming departure.
#pragma once

#include "engine/Resources/Json.h"

namespace Game::Core::World::Departure::Data {

struct RouteStateData {
    int Id = 0;
    bool IsOpen = false;
    int VisitorCount = 0;
};

ENGINE_JSON_RECORD(RouteStateData, Id, IsOpen, VisitorCount)

}  // namespace Game::Core::World::Departure::Data
