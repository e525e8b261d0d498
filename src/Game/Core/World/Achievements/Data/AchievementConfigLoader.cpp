// Loads and checks the achievements.
#include "Game/Core/World/Achievements/Data/AchievementConfigLoader.h"

#include <algorithm>
#include <map>

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Achievements::Data {

using Game::Purchasing::Data::RewardType;

// Reads each asset of the folder into an Entry that keeps the file name beside the configuration,
// validates the whole list, and only then drops the names and sorts by Id. Validation has to come
// before the names are dropped, because its messages quote them. The rooms must already be built,
// since each target is looked up among them.
std::vector<AchievementConfig> AchievementConfigLoader::Load(const Rooms::RoomStateCollection& rooms,
                                                             const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Engine::ConfigChecker::Read<AchievementConfig>(asset, "achievement")});
    Validate(entries, rooms);
    std::vector<AchievementConfig> configs;
    for (Entry& entry : entries) configs.push_back(std::move(entry.config));
    std::stable_sort(configs.begin(), configs.end(),
                     [](const AchievementConfig& a, const AchievementConfig& b) { return a.Id < b.Id; });
    return configs;
}

void AchievementConfigLoader::Validate(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms) {
    // Saved records are matched by Id alone, so an Id is unique across every group.
    std::map<int, const std::string*> ids;
    for (const Entry& entry : entries) {
        const AchievementConfig& c = entry.config;
        const Engine::ConfigChecker check = Engine::ConfigChecker::Record(entry.file, "achievement", c.Id);
        // A refused emplace leaves the first entry in place, so `other` gives the file that took
        // the Id earlier: with Id 4 in two files, the second fails and names the first. The stored
        // pointers refer into `entries`, which outlives the map.
        if (auto [other, added] = ids.emplace(c.Id, &entry.file); !added)
            check.Fail("Id is used by another achievement (" + *other->second + ")");
        check.Require(!c.Description.empty(), "Description must name a text");
        // The other kinds have no goal and could never be completed.
        check.Require(c.AchievementType == AchievementType::PurchaseRoom,
                "AchievementType " + std::to_string(static_cast<int>(c.AchievementType)) +
                    " has no goal; only room opening (1) can be completed");
        // With no such room, PurchaseRoomGoal would have nothing to listen to and would never
        // complete.
        check.Require(rooms.GetItem(c.AchievementTarget) != nullptr,
                "room " + std::to_string(c.AchievementTarget) + " does not exist");
        // An enum can hold a number that matches no enumerator, so the range is tested on the
        // integer. A reward type added after ChestKey is refused until this upper bound moves.
        const int reward = static_cast<int>(c.RewardType);
        check.Require(reward >= static_cast<int>(RewardType::Null) && reward <= static_cast<int>(RewardType::ChestKey),
                "RewardType " + std::to_string(reward) + " is not a reward type");
        check.NotNegative(c.RewardCount, "RewardCount");
    }
}

}  // namespace Game::Core::World::Achievements::Data
