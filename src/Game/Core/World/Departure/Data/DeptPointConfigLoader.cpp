// Reads and checks the departure point configuration.
#include "Game/Core/World/Departure/Data/DeptPointConfigLoader.h"

#include <cmath>
#include <unordered_map>

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Departure::Data {

namespace {

class Checker {
public:
    Checker(const std::string& file, int pointId) : _file(file), _pointId(pointId) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw Engine::ResourceError(_file + ": departure point " + std::to_string(_pointId) + ": " + what);
    }

    void Require(bool ok, const std::string& what) const {
        if (!ok) Fail(what);
    }

    // A thing sold for money needs a price; one open from the start is never sold.
    void Price(double price, bool isOpen, const std::string& at) const {
        if (isOpen)
            Require(std::isfinite(price) && price >= 0.0, at + "OpenPrice must not be negative");
        else
            Require(std::isfinite(price) && price > 0.0, at + "OpenPrice must be above 0");
    }

    void Route(const RouteConfig& route, int expectedId) const {
        const std::string at = "route " + std::to_string(route.Id) + ": ";
        Require(route.Id == expectedId, at + "route ids must run 1, 2, 3... in order (expected " +
                                            std::to_string(expectedId) + ")");
        Price(route.OpenPrice, route.IsOpen, at);
        Require(route.RequiredPrestige >= 0, at + "RequiredPrestige must not be negative");
        Require(route.Capacity > 0, at + "Capacity must be above 0");
        Require(std::isfinite(route.TicketPrice) && route.TicketPrice > 0.0, at + "TicketPrice must be above 0");
        Require(route.DeptTime >= 0, at + "DeptTime must not be negative");
        // The departure search and the cycle advance by it.
        Require(route.CycleDeptTime > 0, at + "CycleDeptTime must be above 0");
        Require(route.BusId >= 0, at + "BusId must not be negative");
    }

private:
    const std::string& _file;
    int _pointId;
};

}  // namespace

std::vector<DeptPointConfigLoader::Entry> DeptPointConfigLoader::Read(const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Engine::Resources::Read<DeptPointConfig>(asset)});
    return entries;
}

void DeptPointConfigLoader::Validate(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms,
                                     const std::string& folder) {
    std::unordered_map<int, const Entry*> points;
    std::unordered_map<int, const Entry*> connected;
    for (const Entry& entry : entries) {
        const DeptPointConfig& point = entry.config;
        const Checker check(entry.file, point.Id);
        auto [samePoint, isNewPoint] = points.emplace(point.Id, &entry);
        check.Require(isNewPoint, "the point id is also used by " + samePoint->second->file);

        check.Price(point.OpenPrice, point.IsOpen, "");
        check.Require(point.RequiredPrestige >= 0, "RequiredPrestige must not be negative");
        check.Require(!point.Routes.empty(), "a point needs at least one route");
        for (std::size_t i = 0; i < point.Routes.size(); ++i) check.Route(point.Routes[i], static_cast<int>(i) + 1);

        check.Require(rooms.GetItem(point.ConnectedRoomId) != nullptr,
                      "ConnectedRoomId " + std::to_string(point.ConnectedRoomId) + " is not a configured room");
        // Each point forces its room open or closed at every start, so two points on one room would fight over it.
        auto [sameRoom, isNewRoom] = connected.emplace(point.ConnectedRoomId, &entry);
        check.Require(isNewRoom, "room " + std::to_string(point.ConnectedRoomId) +
                                     " is already connected to departure point " +
                                     std::to_string(sameRoom->second->config.Id) + " (" + sameRoom->second->file + ")");
    }
    if (!entries.empty() && points.count(FirstPointId) == 0)
        throw Engine::ResourceError(Engine::Resources::Root() + "/" + folder + ": departure point " +
                                    std::to_string(FirstPointId) +
                                    " is missing: the departure points window opens on it");
}

}  // namespace Game::Core::World::Departure::Data
