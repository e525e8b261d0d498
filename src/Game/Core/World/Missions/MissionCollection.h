// Every mission of the player: the four story groups keyed 1..4 and today's daily missions.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/Core/World/Missions/DailyMissions.h"
#include "Game/Core/World/Missions/Data/MissionCollectionStateData.h"
#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "Game/Core/World/Missions/MissionGroup.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Missions {

class MissionCollection : public Kelbo::ItemCollection<MissionGroup> {
public:
    // The daily set first, then groups 1..4 from their folders (checked against the rooms: Engine::ResourceError
    // naming the file and mission on a bad asset). A saved group is found by its GroupId; a missing one starts
    // at its first mission.
    MissionCollection(const Data::MissionCollectionStateData& stateData, const MissionContext& context);
    // Over configurations already loaded and checked: each group's configs in ascending Id (a group not in the
    // map has none) and the daily configuration.
    MissionCollection(const Data::MissionCollectionStateData& stateData,
                      const std::map<int, std::vector<Data::MissionConfig>>& groups,
                      Data::DailyMissionGroupConfig daily, const MissionContext& context);

    Missions::DailyMissions& DailyMissions() { return *_dailyMissions; }
    const Missions::DailyMissions& DailyMissions() const { return *_dailyMissions; }

    Data::MissionCollectionStateData GetStateData() const;

private:
    void AddGroups(const Data::MissionCollectionStateData& stateData,
                   const std::map<int, std::vector<Data::MissionConfig>>& groups, const MissionContext& context);

    std::unique_ptr<Missions::DailyMissions> _dailyMissions;
};

}  // namespace Game::Core::World::Missions
