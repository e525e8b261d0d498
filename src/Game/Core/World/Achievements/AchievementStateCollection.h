// Every achievement, by group: groups in the order of their smallest achievement Id, achievements by Id.
#pragma once

#include <vector>

#include "Game/Core/World/Achievements/AchievementStateGroup.h"
#include "Game/Core/World/Achievements/Data/AchievementConfig.h"
#include "Game/Core/World/Achievements/Data/AchievementStateData.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Achievements {

class AchievementStateCollection : public Kelbo::ItemCollection<AchievementStateGroup> {
public:
    // Loads and checks every achievement against the rooms (Engine::ResourceError naming the file and id).
    AchievementStateCollection(const std::vector<Data::AchievementStateData>& stateData,
                               Rooms::RoomStateCollection& rooms);
    // Over configurations already loaded and checked, in any order. Saved records are matched by Id (the first
    // match); a saved record whose achievement is gone is dropped.
    AchievementStateCollection(const std::vector<Data::AchievementStateData>& stateData,
                               std::vector<Data::AchievementConfig> configs, Rooms::RoomStateCollection& rooms);

    // Group by group, in collection order.
    std::vector<Data::AchievementStateData> GetStateData() const;
};

}  // namespace Game::Core::World::Achievements
