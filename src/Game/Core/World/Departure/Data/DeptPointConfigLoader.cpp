// Reads and checks the departure point configuration.
#include "Game/Core/World/Departure/Data/DeptPointConfigLoader.h"

#include <cmath>
#include <unordered_map>

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Departure::Data {

namespace {

// A thing sold for money needs a price; one open from the start is never sold.
void CheckPrice(const Engine::ConfigChecker& check, double price, bool isOpen) {
    if (isOpen)
        check.NotNegative(price, "OpenPrice");
    else
        check.AboveZero(price, "OpenPrice");
}

void CheckRoute(const Engine::ConfigChecker& point, const RouteConfig& route, int expectedId) {
    const Engine::ConfigChecker check = point.Within("route " + std::to_string(route.Id));
    check.Require(route.Id == expectedId,
                  "route ids must run 1, 2, 3... in order (expected " + std::to_string(expectedId) + ")");
    CheckPrice(check, route.OpenPrice, route.IsOpen);
    check.NotNegative(route.RequiredPrestige, "RequiredPrestige");
    check.AboveZero(route.Capacity, "Capacity");
    check.AboveZero(route.TicketPrice, "TicketPrice");
    check.NotNegative(route.DeptTime, "DeptTime");
    // The departure search and the cycle advance by it.
    check.AboveZero(route.CycleDeptTime, "CycleDeptTime");
    check.NotNegative(route.BusId, "BusId");
}

}  // namespace

std::vector<DeptPointConfigLoader::Entry> DeptPointConfigLoader::Read(const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Engine::ConfigChecker::Read<DeptPointConfig>(asset, "departure point")});
    return entries;
}

void DeptPointConfigLoader::Validate(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms,
                                     const std::string& folder) {
    std::unordered_map<int, const Entry*> points;
    std::unordered_map<int, const Entry*> connected;
    for (const Entry& entry : entries) {
        const DeptPointConfig& point = entry.config;
        const Engine::ConfigChecker check = Engine::ConfigChecker::Record(entry.file, "departure point", point.Id);
        auto [samePoint, isNewPoint] = points.emplace(point.Id, &entry);
        check.Require(isNewPoint, "the point id is also used by " + samePoint->second->file);

        CheckPrice(check, point.OpenPrice, point.IsOpen);
        check.NotNegative(point.RequiredPrestige, "RequiredPrestige");
        check.Require(!point.Routes.empty(), "a point needs at least one route");
        for (std::size_t i = 0; i < point.Routes.size(); ++i) CheckRoute(check, point.Routes[i], static_cast<int>(i) + 1);

        check.Require(rooms.GetItem(point.ConnectedRoomId) != nullptr,
                      "ConnectedRoomId " + std::to_string(point.ConnectedRoomId) + " is not a configured room");
        // Each point forces its room open or closed at every start, so two points on one room would fight over it.
        auto [sameRoom, isNewRoom] = connected.emplace(point.ConnectedRoomId, &entry);
        check.Require(isNewRoom, "room " + std::to_string(point.ConnectedRoomId) +
                                     " is already connected to departure point " +
                                     std::to_string(sameRoom->second->config.Id) + " (" + sameRoom->second->file + ")");
    }
    // Visitors leave only from a departure point, and the departure points window opens on the first.
    if (entries.empty()) Engine::ConfigChecker::FailFolder(folder, "there are no departure points");
    if (points.count(FirstPointId) == 0)
        Engine::ConfigChecker::FailFolder(folder, "departure point " + std::to_string(FirstPointId) +
                                                      " is missing: the departure points window opens on it");
}

}  // namespace Game::Core::World::Departure::Data
