// Loads and checks the room configuration.
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "Game/Improved/Data/LevelUpgradableCheck.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Rooms::Data {

using Game::Improved::Data::ImprovedConfig;
using Game::Improved::Data::LevelUpgradableData;

namespace {

// One improvable object; `timed` objects (service places, content items) need a positive interaction time at every
// level from 1 to the maximum.
void CheckObject(const Engine::ConfigChecker& room, const ImprovedConfig& c, const std::string& where, bool timed) {
    // Adds the object to the place named in errors, for example "service place 3" within its room.
    const Engine::ConfigChecker check = room.Within(where + " " + std::to_string(c.Id));
    const LevelUpgradableData& levels = c.UpgradeLevelData;
    Game::Improved::Data::CheckLevelUpgradable(check, levels);
    // A negative profit could not be paid into the money. In doubles: the level count is any int.
    check.Require(std::isfinite(c.Bonus) && std::isfinite(c.IncreaseBonus) && c.Bonus >= 0.0 &&
                      c.Bonus + c.IncreaseBonus * (levels.MaximumLevel - 1.0) >= 0.0,
                  "the bonus must be a number of at least 0 at every level");
    // This also matters for the check below, because an infinite time would pass as positive.
    check.Require(std::isfinite(c.InteractTime) && std::isfinite(c.IncreaseInteractTime),
                  "InteractTime and IncreaseInteractTime must be numbers");
    check.Require(c.Energy >= 0 && c.IncreaseEnergy >= 0, "Energy and IncreaseEnergy must not be negative");
    if (timed) {
        // Linear in the level, so the ends of the range decide.
        const double first = c.InteractTime;
        // A time of 10 with an increase of -0.5 ends at 0.5 for 20 levels and passes; with 21
        // levels it ends at 0 and fails.
        const double last = c.InteractTime + c.IncreaseInteractTime * (levels.MaximumLevel - 1.0);
        const std::string range = "1 to " + std::to_string(levels.MaximumLevel);
        check.Require(first > 0.0 && last > 0.0, "the interaction time must be positive at every level " + range);
    }
}

// Ids must be unique only within one list: a service place 1 and a content item 1 may share a
// room. The content and bonus states key their items and match saved records by these ids, so a
// repeated id would give two items the same record.
template <class Config>
void CheckUniqueIds(const Engine::ConfigChecker& check, const std::vector<Config>& configs, const std::string& where) {
    std::set<int> ids;
    for (const Config& c : configs)
        check.Require(ids.insert(c.Id).second, where + " id " + std::to_string(c.Id) + " is used twice");
}

// Rooms that require each other in a ring could never open. Each room requires at most one other, so a walk along
// the requirements either ends or comes back to a room of the same walk; the room it comes back to is named.
void CheckRequirementRings(const std::vector<RoomConfigLoader::Entry>& entries) {
    // Points into entries, which stays unchanged during the check.
    std::unordered_map<int, const RoomConfigLoader::Entry*> byId;
    for (const RoomConfigLoader::Entry& entry : entries) byId.emplace(entry.config.Id, &entry);
    std::set<int> cleared;  // rooms whose requirements end
    for (const RoomConfigLoader::Entry& entry : entries) {
        std::vector<int> walk;
        // The walk ends at a room that requires none, at an id that is not a room, or at a room an
        // earlier walk has already cleared, which spares walking shared requirements again.
        for (int id = entry.config.Id; id != -1 && byId.count(id) != 0 && cleared.count(id) == 0;
             id = byId.at(id)->config.RequiredRoomId) {
            auto again = std::find(walk.begin(), walk.end(), id);
            // If room 1 requires 2, 2 requires 3 and 3 requires 2, the walk is 1, 2, 3 when 2
            // comes up again. The ring is reported as 2 -> 3 -> 2 under room 2's file; room 1 only
            // leads into it and is left out. The loop relies on Fail not returning, as it would
            // otherwise go round the ring forever.
            if (again != walk.end()) {
                std::string ring;
                for (auto at = again; at != walk.end(); ++at) ring += std::to_string(*at) + " -> ";
                const RoomConfigLoader::Entry& first = *byId.at(id);
                Engine::ConfigChecker::Record(first.file, "room", id)
                    .Fail("RequiredRoomId " + std::to_string(first.config.RequiredRoomId) +
                          " makes rooms require each other in a ring (" + ring + std::to_string(id) +
                          "), so none of them can open");
            }
            walk.push_back(id);
        }
        // Cleared only once the whole walk has ended. Clearing rooms during the walk would stop it
        // at its own rooms, and a ring would go unnoticed.
        cleared.insert(walk.begin(), walk.end());
    }
}

}  // namespace

// Reads each asset of the folder into an entry that keeps its file name, so that an error can name
// the file, then checks all rooms together before any config is handed out. The result keeps the
// order in which the assets were loaded.
std::vector<RoomConfig> RoomConfigLoader::Load(const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Engine::ConfigChecker::Read<RoomConfig>(asset, "room")});
    Validate(entries, folder);
    std::vector<RoomConfig> configs;
    configs.reserve(entries.size());
    // The configs are moved out, so this has to come after Validate, which reads them.
    for (Entry& entry : entries) configs.push_back(std::move(entry.config));
    return configs;
}

// Works in three passes: collect the room ids, check each room by itself, then look for rings. The
// ids come first because a room may require one that stands later in the list.
void RoomConfigLoader::Validate(const std::vector<Entry>& entries, const std::string& folder) {
    std::unordered_map<int, const std::string*> rooms;
    for (const Entry& entry : entries) {
        // On a repeated id emplace leaves the map as it was, so at->second is the file that used
        // the id first and the error names both files.
        auto [at, added] = rooms.emplace(entry.config.Id, &entry.file);
        if (!added)
            Engine::ConfigChecker::Record(entry.file, "room", entry.config.Id)
                .Fail("the room id is also used by " + *at->second);
    }
    // Tested before the tickets room, since an empty folder lacks that room too and would get the
    // less exact message.
    if (entries.empty()) Engine::ConfigChecker::FailFolder(folder, "there are no rooms");
    if (rooms.count(TicketsRoomId) == 0)
        Engine::ConfigChecker::FailFolder(folder, "room " + std::to_string(TicketsRoomId) +
                                                      " (the tickets room) is missing");

    for (const Entry& entry : entries) {
        const RoomConfig& room = entry.config;
        const Engine::ConfigChecker check = Engine::ConfigChecker::Record(entry.file, "room", room.Id);
        check.NotNegative(room.OpenPrice, "OpenPrice");
        check.NotNegative(room.OpenTime, "OpenTime");
        check.NotNegative(room.RequiredPrestige, "RequiredPrestige");
        if (room.RequiredRoomId != -1) {
            // This would also be found as a ring of one room, but here it gets a plainer message.
            check.Require(room.RequiredRoomId != room.Id, "a room cannot require itself");
            check.Require(rooms.count(room.RequiredRoomId) != 0,
                          "RequiredRoomId " + std::to_string(room.RequiredRoomId) + " is not a room of " + folder);
        }
        // Not timed: the improvement's interaction time has to be finite but may be 0 or negative.
        CheckObject(check, room.Improvement, "improvement", false);
        CheckUniqueIds(check, room.ServicePlaces, "service place");
        CheckUniqueIds(check, room.Content, "content item");
        CheckUniqueIds(check, room.BonusContent, "bonus");
        for (const ImprovedConfig& place : room.ServicePlaces) {
            CheckObject(check, place, "service place", true);
            // Only service places need a PointsCount of at least 1; content items have the same
            // config type but are not held to it.
            check.Within("service place " + std::to_string(place.Id)).AtLeast(place.PointsCount, 1, "PointsCount");
        }
        for (const ImprovedConfig& item : room.Content) CheckObject(check, item, "content item", true);
        for (const BonusContent::Data::BonusImprovedConfig& bonus : room.BonusContent) {
            const Engine::ConfigChecker at = check.Within("bonus " + std::to_string(bonus.Id));
            at.NotNegative(bonus.OpenPrice, "OpenPrice");
            // The room's factor is 1 plus the bonuses bought, so with none negative a purchase
            // cannot lower it.
            at.Require(std::isfinite(bonus.Bonus) && bonus.Bonus >= 0.0, "Bonus must be a number of at least 0");
        }
        if (room.Id == TicketsRoomId)
            check.Require(!room.ServicePlaces.empty(),
                          "the tickets room needs service places: its flow drives the station");
    }
    // Runs last because the walk looks rooms up by id and follows RequiredRoomId: by now the ids
    // are known to be unique and each requirement is -1 or an existing room.
    CheckRequirementRings(entries);
}

}  // namespace Game::Core::World::Rooms::Data
