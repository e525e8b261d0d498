// Configuration of one bus route of a departure point: when its bus leaves, which bus, how many it takes, at what fare.
#pragma once

#include <string>

#include "engine/Resources/Json.h"

namespace Game::Core::World::Departure::Data {

struct RouteConfig {
    int Id = 0;                 // 1, 2, 3... within its point: the departure window places rows by it
    std::string Name;           // localization key
    std::string Icon;           // sprite name
    bool IsOpen = false;        // open from the start
    double OpenPrice = 0.0;     // money
    int RequiredPrestige = 0;   // business prestige needed to buy it
    int DeptTime = 0;           // seconds after world midnight of the first departure of the day
    int CycleDeptTime = 0;      // seconds between two departures
    int BusId = 0;              // bus model serving the route
    int Capacity = 0;           // passengers per departure
    double TicketPrice = 0.0;   // money per passenger
};

ENGINE_JSON_RECORD(RouteConfig, Id, Name, Icon, IsOpen, OpenPrice, RequiredPrestige, DeptTime, CycleDeptTime, BusId,
                   Capacity, TicketPrice)

}  // namespace Game::Core::World::Departure::Data
