// Loads and checks the achievements: every asset of the achievements folder, ordered by Id.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Achievements/Data/AchievementConfig.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Achievements::Data {

class AchievementConfigLoader {
public:
    struct Entry {
        std::string file;  // the asset's file, for messages
        AchievementConfig config;
    };

    // Every achievement, checked and in ascending Id; a bad asset throws Engine::ResourceError naming its file
    // and achievement id. Rooms are checked against `rooms`.
    static std::vector<AchievementConfig> Load(const Rooms::RoomStateCollection& rooms,
                                               const std::string& folder = AchievementConfig::Path);
    // The checks alone, over configurations already read.
    static void Validate(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms);
};

}  // namespace Game::Core::World::Achievements::Data
