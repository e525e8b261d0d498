// Configuration of one departure point (a bus platform): its price, the room that belongs to it and its routes.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Departure/Data/RouteConfig.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Departure::Data {

struct DeptPointConfig {
    int Id = 0;                 // the scene binds its departure objects by this id
    std::string Icon;           // sprite name
    std::string Name;           // localization key
    std::string Description;    // localization key
    bool IsOpen = false;        // open from the start
    double OpenPrice = 0.0;     // money
    int RequiredPrestige = 0;   // business prestige needed to buy it
    int ConnectedRoomId = 0;    // the room that opens and closes with the point
    std::vector<RouteConfig> Routes;
};

ENGINE_JSON_RECORD(DeptPointConfig, Id, Icon, Name, Description, IsOpen, OpenPrice, RequiredPrestige, ConnectedRoomId,
                   Routes)

}  // namespace Game::Core::World::Departure::Data
