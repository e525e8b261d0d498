// Test helpers for departure points: configurations built in code, a small state tree and a throw-away resource root.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Core/GlobalBonuses.h"
#include "Game/Core/World/Departure/Data/DeptPointConfigLoader.h"
#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "engine/Resources/Resources.h"

namespace DepartureTests {

using Game::Core::World::Departure::Data::DeptPointConfig;
using Game::Core::World::Departure::Data::DeptPointConfigLoader;
using Game::Core::World::Departure::Data::DeptPointStateCollectionData;
using Game::Core::World::Departure::Data::RouteConfig;
using Game::Core::World::Rooms::Data::RoomConfig;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using Game::Improved::Data::ImprovedBonusType;
using Game::Improved::Data::ImprovedConfig;

inline RouteConfig Route(int id, int capacity, double ticketPrice, bool isOpen) {
    RouteConfig r;
    r.Id = id;
    r.Name = "route." + std::to_string(id);
    r.IsOpen = isOpen;
    r.OpenPrice = 1000.0 * id;
    r.DeptTime = 3600 * id;
    r.CycleDeptTime = 14400;
    r.BusId = 1;
    r.Capacity = capacity;
    r.TicketPrice = ticketPrice;
    return r;
}

inline DeptPointConfig Point(int id, int roomId, bool isOpen, std::vector<RouteConfig> routes) {
    DeptPointConfig p;
    p.Id = id;
    p.Name = "point." + std::to_string(id);
    p.IsOpen = isOpen;
    p.OpenPrice = 5000.0;
    p.ConnectedRoomId = roomId;
    p.Routes = std::move(routes);
    return p;
}

// A room whose own improvement starts at improvementStart and whose single content item (at level 1) makes a profit
// of `profit` of the given type.
inline RoomConfig Room(int id, ImprovedBonusType type, int improvementStart, double profit = 10.0) {
    auto object = [](int objectId, ImprovedBonusType bonusType, double bonus, int startLevel) {
        ImprovedConfig c;
        c.Id = objectId;
        c.BonusType = bonusType;
        c.Bonus = bonus;
        c.InteractTime = 5.0;
        c.UpgradeLevelData = {100.0, 1.5, startLevel, 10};
        return c;
    };
    RoomConfig r;
    r.Id = id;
    r.OpenPrice = 100.0;
    r.RequiredRoomId = -1;
    r.Improvement = object(1, type, 0.0, improvementStart);
    r.Content.push_back(object(1, type, profit, 1));
    return r;
}

inline std::vector<DeptPointConfigLoader::Entry> Entries(std::vector<DeptPointConfig> points) {
    std::vector<DeptPointConfigLoader::Entry> entries;
    for (DeptPointConfig& p : points) entries.push_back({"point_" + std::to_string(p.Id) + ".json", std::move(p)});
    return entries;
}

// Rooms, then departure points over them, then the global bonus, destroyed in the reverse order as in the game.
struct StateTree {
    StateTree(const std::vector<RoomConfig>& roomConfigs, const std::vector<DeptPointConfig>& pointConfigs,
              const DeptPointStateCollectionData& saved = {}, const RoomStateCollectionData& savedRooms = {},
              bool withBonuses = true) {
        rooms = std::make_unique<Game::Core::World::Rooms::RoomStateCollection>(savedRooms, roomConfigs);
        points = std::make_unique<Game::Core::World::Departure::DeptPointStateCollection>(saved, *rooms,
                                                                                         Entries(pointConfigs));
        if (withBonuses) bonuses = std::make_unique<Game::Core::GlobalBonuses>(*points, *rooms);
    }
    ~StateTree() {
        bonuses.reset();
        points.reset();
        rooms.reset();
    }

    std::unique_ptr<Game::Core::World::Rooms::RoomStateCollection> rooms;
    std::unique_ptr<Game::Core::World::Departure::DeptPointStateCollection> points;
    std::unique_ptr<Game::Core::GlobalBonuses> bonuses;
};

// A resource root of its own for the life of the object; the previous root comes back afterwards.
class TempResourceRoot {
public:
    TempResourceRoot() : _previous(Engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "station-res-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _root = pattern;
        Engine::Resources::SetRoot(_root.string());
    }
    ~TempResourceRoot() {
        Engine::Resources::SetRoot(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;

    // Writes text to a file under the root, making its folders.
    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path file = _root / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const std::filesystem::path& Path() const { return _root; }

private:
    std::string _previous;
    std::filesystem::path _root;
};

}  // namespace DepartureTests
