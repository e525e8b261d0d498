// Reads and checks the departure point configuration: every asset of the departure points folder, in file-name order.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Departure/Data/DeptPointConfig.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Departure::Data {

class DeptPointConfigLoader {
public:
    // Where the departure point assets live under the resource root.
    static constexpr const char* Folder = "Game/DeptPoints/";
    // The departure points window opens on this point.
    static constexpr int FirstPointId = 1;

    struct Entry {
        std::string file;  // the asset's file, for messages
        DeptPointConfig config;
    };

    // Every asset of the folder, read but not checked; a malformed one throws Engine::ResourceError naming its file.
    static std::vector<Entry> Read(const std::string& folder = Folder);
    // Throws Engine::ResourceError naming the file and the point (and route) at the first fault: ids unique,
    // route ids 1, 2, 3... in order, counts and prices above 0, each point connected to a room of its own.
    static void Validate(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms,
                         const std::string& folder = Folder);
};

}  // namespace Game::Core::World::Departure::Data
