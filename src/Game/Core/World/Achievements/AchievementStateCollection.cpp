// Every achievement, by group.
#include "Game/Core/World/Achievements/AchievementStateCollection.h"

#include <algorithm>

#include "Game/Core/World/Achievements/Data/AchievementConfigLoader.h"

namespace Game::Core::World::Achievements {

// Pairs each achievement configuration with its saved record, if there is one, and files the
// resulting state under its group. This constructor loads the checked configurations and delegates
// to the second one, which does the building. GetStateData walks the same groups to collect
// records in the form the constructors accept.
AchievementStateCollection::AchievementStateCollection(const std::vector<Data::AchievementStateData>& stateData,
                                                       Rooms::RoomStateCollection& rooms)
    : AchievementStateCollection(stateData, Data::AchievementConfigLoader::Load(rooms), rooms) {}

AchievementStateCollection::AchievementStateCollection(const std::vector<Data::AchievementStateData>& stateData,
                                                       std::vector<Data::AchievementConfig> configs,
                                                       Rooms::RoomStateCollection& rooms) {
    // A group is created when its first achievement turns up, so this order fixes the group order
    // too: Ids 1, 2, 3 in groups 5, 3, 5 give group 5 (1 and 3), then group 3 (2).
    std::stable_sort(configs.begin(), configs.end(),
                     [](const Data::AchievementConfig& a, const Data::AchievementConfig& b) { return a.Id < b.Id; });
    for (const Data::AchievementConfig& config : configs) {
        // Keeps its defaults, Id 0 included, when nothing was saved for this achievement.
        Data::AchievementStateData record;
        auto saved = std::find_if(stateData.begin(), stateData.end(),
                                  [&config](const Data::AchievementStateData& r) { return r.Id == config.Id; });
        if (saved != stateData.end()) record = *saved;
        AchievementStateGroup* group = GetItem(config.GroupId);
        if (!group) group = &AddItem(config.GroupId, std::make_unique<AchievementStateGroup>(config.GroupId));
        group->AddAchievementState(std::make_unique<AchievementState>(record, config, rooms));
    }
}

std::vector<Data::AchievementStateData> AchievementStateCollection::GetStateData() const {
    std::vector<Data::AchievementStateData> data;
    for (const AchievementStateGroup& group : *this)
        for (const AchievementState& state : group) data.push_back(state.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Achievements
