// Every mission of the player.
#include "Game/Core/World/Missions/MissionCollection.h"

#include <stdexcept>

#include "Game/Core/World/Missions/Data/MissionConfigLoader.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Missions {

using Data::MissionConfigLoader;

// Reads the story configs group by group and hands them to AddGroups, as the other constructor
// does with configs it is given. Rooms is dereferenced here, so unlike the other parts of the
// context it must not be null for this constructor.
MissionCollection::MissionCollection(const Data::MissionCollectionStateData& stateData,
                                     const MissionContext& context)
    : _dailyMissions(std::make_unique<Missions::DailyMissions>(stateData.DailyMissions, context)) {
    std::map<int, std::vector<Data::MissionConfig>> groups;
    for (int n = MissionConfigLoader::FirstGroupId; n <= MissionConfigLoader::LastGroupId; ++n)
        groups[n] = MissionConfigLoader::LoadGroup(n, *context.Rooms);
    AddGroups(stateData, groups, context);
}

MissionCollection::MissionCollection(const Data::MissionCollectionStateData& stateData,
                                     const std::map<int, std::vector<Data::MissionConfig>>& groups,
                                     Data::DailyMissionGroupConfig daily, const MissionContext& context)
    : _dailyMissions(std::make_unique<Missions::DailyMissions>(stateData.DailyMissions, std::move(daily), context)) {
    AddGroups(stateData, groups, context);
}

// Walks the fixed range of group ids rather than the saved records, so each id gets a group even
// with no record or no configs, and a saved record whose GroupId is outside the range is dropped.
void MissionCollection::AddGroups(const Data::MissionCollectionStateData& stateData,
                                  const std::map<int, std::vector<Data::MissionConfig>>& groups,
                                  const MissionContext& context) {
    // An lvalue of the same type as the map's values, so the conditional below passes a reference
    // and copies no vector.
    static const std::vector<Data::MissionConfig> none;
    for (int n = MissionConfigLoader::FirstGroupId; n <= MissionConfigLoader::LastGroupId; ++n) {
        Data::MissionGroupStateData record;
        for (const Data::MissionGroupStateData& saved : stateData.Groups) {
            if (saved.GroupId != n) continue;
            record = saved;
            // With two records for one group, the first in the save wins.
            break;
        }
        // MissionGroup takes its id from the record, and a record that was not found does not
        // carry it yet.
        record.GroupId = n;
        auto found = groups.find(n);
        // A group given the empty list completes itself in its constructor.
        AddItem(n, std::make_unique<MissionGroup>(record, found != groups.end() ? found->second : none, context));
    }
}

Data::MissionCollectionStateData MissionCollection::GetStateData() const {
    Data::MissionCollectionStateData data;
    data.DailyMissions = _dailyMissions->GetStateData();
    for (const MissionGroup& group : *this) data.Groups.push_back(group.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Missions
