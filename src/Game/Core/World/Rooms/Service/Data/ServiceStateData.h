// Save record of a room's service: the levels of its places and the state of its points.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/Service/Data/ServicePointStateData.h"
#include "Game/Improved/Data/ImprovedStateData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::Service::Data {

struct ServiceStateData {
    std::vector<Game::Improved::Data::ImprovedStateData> Places;
    std::vector<ServicePointStateData> Points;
};

ENGINE_JSON_RECORD(ServiceStateData, Places, Points)

}  // namespace Game::Core::World::Rooms::Service::Data
