// Loads and checks the mission configuration.
#include "Game/Core/World/Missions/Data/MissionConfigLoader.h"

#include <algorithm>
#include <map>
#include <set>

#include "Game/Core/World/Missions/DailyMission.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Kelbo/Localization/StringFormat.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"

namespace Game::Core::World::Missions::Data {

using Game::Improved::ImprovedState;
using Game::Purchasing::Data::RewardType;

namespace {

// The checks of one mission; failures name the file and the mission.
class Checker {
public:
    // Reads mission assets and refuses bad ones at load time, so that play starts with goals that
    // can be reached. The loader reads configs, runs a Checker over each one and returns them only
    // if every check passes. Story missions are checked against the levels and items of their
    // room, daily ones against the rooms their targets are computed from. A failed Require throws
    // an error naming the file and the mission, which ends the load at the first problem.
    Checker(const std::string& file, int id) : _check(Engine::ConfigChecker::Record(file, "mission", id)) {}

    void Require(bool ok, const std::string& what) const { _check.Require(ok, what); }

    void Common(const MissionConfig& c) const {
        Require(c.Id >= 1, "Id must be at least 1");
        Require(!c.Description.empty(), "Description must name a text");
        // The value is compared as a number because an asset can hold one that matches no
        // enumerator. Null passes, as does a RewardCount of 0, so a mission may pay nothing. A
        // reward type numbered above ChestKey is refused until this bound is moved.
        const int reward = static_cast<int>(c.RewardType);
        Require(reward >= static_cast<int>(RewardType::Null) && reward <= static_cast<int>(RewardType::ChestKey),
                "RewardType " + std::to_string(reward) + " is not a reward type");
        _check.NotNegative(c.RewardCount, "RewardCount");
    }

    const Rooms::RoomState& Room(const MissionConfig& c, const Rooms::RoomStateCollection& rooms) const {
        const Rooms::RoomState* room = rooms.GetItem(c.RoomId);
        // The dereference below relies on Require throwing when the room is missing. The returned
        // reference belongs to the room collection, not to the checker.
        Require(room != nullptr, "room " + std::to_string(c.RoomId) + " does not exist");
        return *room;
    }

    // The listed service places or content items: all present, none twice, enough of them for the count.
    std::vector<const ImprovedState*> Listed(const MissionConfig& c, const Rooms::RoomState& room,
                                             bool servicePlaces) const {
        const std::string kind = servicePlaces ? "service place" : "content item";
        Require(!c.TotalContentIds.empty(), "TotalContentIds must list at least one " + kind);
        std::set<int> seen;
        std::vector<const ImprovedState*> items;
        for (int id : c.TotalContentIds) {
            // insert reports false in second when the id is already there. With ids 3 and 3 and a
            // required count of 2, only one real item could ever count, so the goal could not be
            // finished.
            Require(seen.insert(id).second, kind + " " + std::to_string(id) + " is listed twice");
            // The cast brings both branches of the conditional to the common base type, which lets
            // the two kinds share the rest of the checks.
            const ImprovedState* item = servicePlaces ? static_cast<const ImprovedState*>(room.Service().GetItem(id))
                                                      : room.Content().GetItem(id);
            Require(item != nullptr, "room " + std::to_string(c.RoomId) + " has no " + kind + " " + std::to_string(id));
            items.push_back(item);
        }
        // Duplicates are already refused, so the list size is the number of distinct items. With
        // three ids, counts 1 to 3 pass while 0 and 4 fail.
        Require(c.ContentRequiredCount >= 1 && c.ContentRequiredCount <= static_cast<int>(items.size()),
                "ContentRequiredCount must lie between 1 and the number of listed ids");
        return items;
    }

    // A goal the player can finish: every target within what the room's levels allow.
    void Story(const MissionConfig& c, const Rooms::RoomStateCollection& rooms) const {
        Common(c);
        switch (c.MissionType) {
            // A mission without a goal needs only the common fields; its room, ids and target are
            // not looked at.
            case MissionType::Null:
                return;
            case MissionType::PurchaseRoom:
                Room(c, rooms);
                return;
            case MissionType::PurchaseServicePlace:
            case MissionType::PurchaseContent:
                // The comparison selects where the ids are looked up: service places when true,
                // content items when false. The returned list is not needed, since a purchase has
                // no level to test.
                Listed(c, Room(c, rooms), c.MissionType == MissionType::PurchaseServicePlace);
                return;
            case MissionType::UpgradeRoom: {
                // A target above the room's top level could never be met: with a maximum of 25, a
                // target of 25 passes and 26 is refused.
                const int maximum = Room(c, rooms).Improvement().Upgradable().Level().MaxValue().Value();
                Require(c.TargetProgress >= 1 && c.TargetProgress <= maximum,
                        "TargetProgress must be a level from 1 to the room's maximum " + std::to_string(maximum));
                return;
            }
            case MissionType::UpgradeServicePlace:
            case MissionType::UpgradeContent: {
                const auto items = Listed(c, Room(c, rooms), c.MissionType == MissionType::UpgradeServicePlace);
                Require(c.TargetProgress >= 1, "TargetProgress must be a level of at least 1");
                // Items may have different top levels, so it is not enough that one of them
                // reaches the target. With maxima 10, 10 and 5 and a target of 8, two items
                // qualify: a required count of 2 passes and 3 is refused.
                const auto reaching = std::count_if(items.begin(), items.end(), [&c](const ImprovedState* item) {
                    return item->Upgradable().Level().MaxValue().Value() >= c.TargetProgress;
                });
                Require(reaching >= c.ContentRequiredCount,
                        "fewer than ContentRequiredCount listed ids can reach level " + std::to_string(c.TargetProgress));
                return;
            }
            case MissionType::PlayTime:
                Require(c.TargetProgress >= 1, "TargetProgress must be at least 1 second");
                return;
            case MissionType::RoomPrestige: {
                // The second value of the pair serves as the most progress the room can give, and
                // so as the upper limit for the target. It is a double, cut to a whole number only
                // for the message.
                const double maximum = Room(c, rooms).ImprovedProgress().GetValues().second;
                Require(c.TargetProgress >= 1 && c.TargetProgress <= maximum,
                        "TargetProgress must be from 1 to the room's " + std::to_string(static_cast<int>(maximum)) +
                            " upgrade points");
                return;
            }
            case MissionType::BusinessProfit:
            case MissionType::VisitorServed:
                // These are valid kinds, but only in the daily pool, so they get their own message
                // instead of the general one after the switch.
                Require(false, "MissionType " + std::to_string(static_cast<int>(c.MissionType)) +
                                   " belongs to the daily missions");
                return;
        }
        // Every declared kind returns inside the switch, so only a number outside the enum, such
        // as 42, gets here. A new enumerator needs its own case or it will be refused here too.
        Require(false, "MissionType " + std::to_string(static_cast<int>(c.MissionType)) + " is not a mission type");
    }

    void Daily(const MissionConfig& c, const Rooms::RoomStateCollection& rooms) const {
        Common(c);
        switch (c.MissionType) {
            case MissionType::PlayTime:
                break;
            case MissionType::BusinessProfit:
                // DailyMission treats a missing room as zero flow and reports nothing, so its
                // absence has to be caught here. The same holds for the visitors room below.
                Require(rooms.GetItem(Rooms::Data::RoomConfigLoader::TicketsRoomId) != nullptr,
                        "a profit target needs room " + std::to_string(Rooms::Data::RoomConfigLoader::TicketsRoomId));
                break;
            case MissionType::VisitorServed:
                Require(rooms.GetItem(DailyMission::VisitorsRoomId) != nullptr, "a visitors target needs room 101");
                break;
            default:
                Require(false, "MissionType " + std::to_string(static_cast<int>(c.MissionType)) +
                                   " is not a daily kind (7, 9 or 10)");
        }
        // Shared by the three daily kinds. For play time the value is in seconds; for the others
        // it multiplies a floored base, so a factor of 1 still gives a visitors target of at least
        // 10 x 2 x 1 = 20.
        Require(c.TargetProgress >= 1, "TargetProgress must be at least 1");
    }

private:
    Engine::ConfigChecker _check;
};

}  // namespace

std::string MissionConfigLoader::GroupFolder(int groupId) {
    return Kelbo::Localization::StringFormat::Format("{0}{1}/", {MissionConfig::Path, groupId});
}

std::vector<MissionConfig> MissionConfigLoader::LoadGroup(int groupId, const Rooms::RoomStateCollection& rooms) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(GroupFolder(groupId)))
        entries.push_back({asset.file, Engine::ConfigChecker::Read<MissionConfig>(asset, "mission")});
    // Validation has to come before the loop below, which moves the configs out of the entries. It
    // also makes the ids unique, so the sort leaves no ties: 30, 10, 20 becomes 10, 20, 30.
    ValidateGroup(entries, rooms);
    std::vector<MissionConfig> configs;
    for (Entry& entry : entries) configs.push_back(std::move(entry.config));
    std::stable_sort(configs.begin(), configs.end(),
                     [](const MissionConfig& a, const MissionConfig& b) { return a.Id < b.Id; });
    return configs;
}

void MissionConfigLoader::ValidateGroup(const std::vector<Entry>& entries, const Rooms::RoomStateCollection& rooms) {
    // A map instead of a set, so that the message can name the file that took the id first. The
    // pointers refer into entries, which must not change while the map is in use.
    std::map<int, const std::string*> ids;
    for (const Entry& entry : entries) {
        const Checker check(entry.file, entry.config.Id);
        // When the id is already taken, emplace adds nothing and returns the earlier element,
        // whose file goes into the message.
        if (auto [other, added] = ids.emplace(entry.config.Id, &entry.file); !added)
            check.Require(false, "Id is used by another mission of the group (" + *other->second + ")");
        check.Story(entry.config, rooms);
    }
}

DailyMissionGroupConfig MissionConfigLoader::LoadDaily(const Rooms::RoomStateCollection& rooms,
                                                       const std::string& path) {
    const DailyMissionGroupConfig config =
        Engine::ConfigChecker::ReadFile<DailyMissionGroupConfig>(path, "the daily missions asset is missing");
    // The pool is returned in asset order, without sorting by Id, because DailyMissions shuffles
    // it before drawing.
    ValidateDaily(Engine::ConfigChecker::AssetFile(path), config, rooms);
    return config;
}

void MissionConfigLoader::ValidateDaily(const std::string& file, const DailyMissionGroupConfig& config,
                                        const Rooms::RoomStateCollection& rooms) {
    std::set<int> ids;
    for (const MissionConfig& mission : config.Missions) {
        const Checker check(file, mission.Id);
        // DailyMissions::Restore takes the first config with a saved id, so a duplicate could
        // bring back the wrong mission. All missions share one file, so a plain set of ids is
        // enough.
        check.Require(ids.insert(mission.Id).second, "Id is used by another daily mission");
        check.Daily(mission, rooms);
    }
    Engine::ConfigChecker(file).Require(
        config.CountPerDay >= 0 && static_cast<std::size_t>(config.CountPerDay) <= config.Missions.size(),
        "CountPerDay " + std::to_string(config.CountPerDay) + " must lie between 0 and the " +
            std::to_string(config.Missions.size()) + " missions of the pool");
}

}  // namespace Game::Core::World::Missions::Data
