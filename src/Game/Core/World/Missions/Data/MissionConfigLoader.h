// Loads and checks the mission configuration: the story groups' folders and the daily missions' pool.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Missions/Data/DailyMissionGroupConfig.h"
#include "Game/Core/World/Missions/Data/MissionConfig.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Missions::Data {

class MissionConfigLoader {
public:
    // The story groups, each in the folder of its number.
    static constexpr int FirstGroupId = 1;
    static constexpr int LastGroupId = 4;

    struct Entry {
        std::string file;  // the asset's file, for messages
        MissionConfig config;
    };

    // "Data/Missions/" + the group number + "/".
    static std::string GroupFolder(int groupId);

    // Every mission of the group's folder, checked and in ascending Id; a missing folder gives none. A bad asset
    // throws Engine::ResourceError naming its file and mission id. Rooms and items are checked against `rooms`.
    static std::vector<MissionConfig> LoadGroup(int groupId, const Rooms::RoomStateCollection& rooms);
    // The daily pool, checked; a missing or bad asset throws Engine::ResourceError naming the file (and mission).
    static DailyMissionGroupConfig LoadDaily(const Rooms::RoomStateCollection& rooms,
                                             const std::string& path = DailyMissionGroupConfig::AssetPath);

    // The checks alone, over configurations already read.
    static void ValidateGroup(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms);
    static void ValidateDaily(const std::string& file, const DailyMissionGroupConfig& config,
                              const Rooms::RoomStateCollection& rooms);
};

}  // namespace Game::Core::World::Missions::Data
