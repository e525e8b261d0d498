// Loads and checks the achievements.
#include "Game/Core/World/Achievements/Data/AchievementConfigLoader.h"

#include <algorithm>
#include <set>

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Achievements::Data {

using Game::Purchasing::Data::RewardType;

namespace {

// A field of the wrong kind is reported with the file, the achievement and the field that holds it.
AchievementConfig Read(const Engine::ResourceAsset& asset) {
    if (!asset.json.is_object())
        throw Engine::ResourceError(asset.file + ": an achievement asset must be a JSON object");
    try {
        return asset.json.get<AchievementConfig>();
    } catch (const std::exception& e) {
        std::string achievement = "achievement ?";
        if (auto id = asset.json.find("Id"); id != asset.json.end() && id->is_number_integer())
            achievement = "achievement " + std::to_string(id->get<int>());
        throw Engine::ResourceError(asset.file + ": " + achievement + ": " + e.what());
    }
}

}  // namespace

std::vector<AchievementConfig> AchievementConfigLoader::Load(const Rooms::RoomStateCollection& rooms,
                                                             const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Read(asset)});
    Validate(entries, rooms);
    std::vector<AchievementConfig> configs;
    for (Entry& entry : entries) configs.push_back(std::move(entry.config));
    std::stable_sort(configs.begin(), configs.end(),
                     [](const AchievementConfig& a, const AchievementConfig& b) { return a.Id < b.Id; });
    return configs;
}

void AchievementConfigLoader::Validate(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms) {
    // Saved records are matched by Id alone, so an Id is unique across every group.
    std::set<int> ids;
    for (const Entry& entry : entries) {
        const AchievementConfig& c = entry.config;
        auto require = [&](bool ok, const std::string& what) {
            if (!ok) throw Engine::ResourceError(entry.file + ": achievement " + std::to_string(c.Id) + ": " + what);
        };
        require(ids.insert(c.Id).second, "Id is used by another achievement");
        require(!c.Description.empty(), "Description must name a text");
        // The other kinds have no goal and could never be completed.
        require(c.AchievementType == AchievementType::PurchaseRoom,
                "AchievementType " + std::to_string(static_cast<int>(c.AchievementType)) +
                    " has no goal; only room opening (1) can be completed");
        require(rooms.GetItem(c.AchievementTarget) != nullptr,
                "room " + std::to_string(c.AchievementTarget) + " does not exist");
        const int reward = static_cast<int>(c.RewardType);
        require(reward >= static_cast<int>(RewardType::Null) && reward <= static_cast<int>(RewardType::ChestKey),
                "RewardType " + std::to_string(reward) + " is not a reward type");
        require(c.RewardCount >= 0, "RewardCount must not be negative");
    }
}

}  // namespace Game::Core::World::Achievements::Data
