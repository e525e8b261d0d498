// Loads and checks the room configuration: every asset of the rooms folder, in file-name order.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Rooms/Data/RoomConfig.h"

namespace Game::Core::World::Rooms::Data {

class RoomConfigLoader {
public:
    // Where the room assets live under the resource root.
    static constexpr const char* Folder = "Game/Rooms/";
    // The tickets room: the spawn rate, the departure income and the daily targets read its service flow.
    static constexpr int TicketsRoomId = 201;

    struct Entry {
        std::string file;  // the asset's file, for messages
        RoomConfig config;
    };

    // Every room of the folder, checked; a bad asset throws Engine::ResourceError naming its file and room id.
    static std::vector<RoomConfig> Load(const std::string& folder = Folder);
    // The checks alone, over configurations already read (each named by the file it came from).
    static void Validate(const std::vector<Entry>& entries, const std::string& folder = Folder);
};

}  // namespace Game::Core::World::Rooms::Data
