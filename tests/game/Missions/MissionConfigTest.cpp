// The mission configuration: the content's groups and daily pool, their texts, and the checks made when they load.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Core/World/Missions/Data/MissionConfigLoader.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "engine/Resources/Resources.h"
#include "game/Departure/DepartureTestSupport.h"
#include "game/Missions/MissionsTestSupport.h"

namespace MissionsTests {
namespace {

using Game::Core::World::Missions::Data::DailyMissionGroupConfig;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionConfigLoader;
using Game::Core::World::Missions::Data::MissionType;
using Game::Core::World::Rooms::RoomStateCollection;

// The English table's keys, as the loader stores them.
std::set<std::string> EnglishKeys() {
    // The set holds lower-cased keys and hasText looks a name up exactly as written, so a content
    // name with a capital letter counts as having no text. Two keys that differ only in case fall
    // together into one.
    std::set<std::string> keys;
    auto table = Engine::Resources::LoadJson("Localization/English");
    for (const auto& entry : table.value()["Values"]) keys.insert(Kelbo::Localization::Localization::ToLowerKey(entry["Key"].get<std::string>()));
    return keys;
}

TEST(MissionContent, GroupsAndThePoolLoadUseEveryKindAndHaveTheirTexts) {
    RoomStateCollection rooms({});
    const std::set<std::string> english = EnglishKeys();
    auto hasText = [&english](const std::string& key) { return english.count(key) == 1; };
    std::set<MissionType> kinds;

    // The bounds come from the loader, so a group added there is covered here without a change.
    // LoadGroup returns an empty list for a missing folder instead of throwing, so the size check
    // is what notices a group that is gone.
    for (int n = MissionConfigLoader::FirstGroupId; n <= MissionConfigLoader::LastGroupId; ++n) {
        const std::vector<MissionConfig> group = MissionConfigLoader::LoadGroup(n, rooms);
        ASSERT_GE(group.size(), 10u) << "group " << n;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const MissionConfig& c = group[i];
            // Stricter than MissionGroup itself, which can step over gaps: the entry at index 3
            // must have Id 4. The play-through in the story tests counts on the same run of ids.
            EXPECT_EQ(c.Id, static_cast<int>(i) + 1) << "group " << n << ": ids run 1, 2, 3...";
            EXPECT_EQ(c.GroupId, n);
            EXPECT_TRUE(hasText(c.Description)) << c.Description;
            kinds.insert(c.MissionType);
            // A mission whose RoomId finds no room skips the name checks, which lets kinds without
            // a room through, such as PlayTime. A wrong room id is ValidateGroup's concern, as the
            // case of room 999 shows.
            if (const auto* room = rooms.GetItem(c.RoomId)) {
                EXPECT_TRUE(hasText(room->Config().Name)) << room->Config().Name;
                for (int id : c.TotalContentIds) {
                    // Service places and content items are numbered separately, so id 1 can mean
                    // either one and the mission's kind has to decide which list is searched. The
                    // cast gives both branches the one pointer type the conditional needs.
                    const bool place = c.MissionType == MissionType::PurchaseServicePlace ||
                                       c.MissionType == MissionType::UpgradeServicePlace;
                    const auto* item = place ? static_cast<const Game::Improved::ImprovedState*>(room->Service().GetItem(id))
                                             : room->Content().GetItem(id);
                    EXPECT_TRUE(hasText(item->Config().Name)) << item->Config().Name;
                }
            }
        }
    }
    const DailyMissionGroupConfig daily = MissionConfigLoader::LoadDaily(rooms);
    // The pool must be strictly larger than a day's share, so that at least one mission is left
    // out each day. ValidateDaily's message sets a looser limit, from 0 up to the size of the
    // pool.
    EXPECT_GT(static_cast<int>(daily.Missions.size()), daily.CountPerDay);
    EXPECT_GT(daily.CountPerDay, 0);
    for (const MissionConfig& c : daily.Missions) {
        EXPECT_TRUE(hasText(c.Description)) << c.Description;
        kinds.insert(c.MissionType);
    }
    // The kinds are gathered from the story groups and the daily pool together, because some, such
    // as BusinessProfit, are refused in a story group. A kind numbered 11 or higher is not looked
    // for until this bound is raised.
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_EQ(kinds.count(static_cast<MissionType>(kind)), 1u) << "kind " << kind << " is used";

    // Every room, object, bonus, metric and visitor kind has its texts.
    for (const auto& room : Game::Core::World::Rooms::Data::RoomConfigLoader::Load()) {
        EXPECT_TRUE(hasText(room.Name) && hasText(room.Description)) << room.Id;
        for (const auto* list : {&room.ServicePlaces, &room.Content})
            for (const auto& object : *list) EXPECT_TRUE(hasText(object.Name) && hasText(object.Description)) << object.Name;
        for (const auto& bonus : room.BonusContent) EXPECT_TRUE(hasText(bonus.Name)) << bonus.Name;
    }
    for (const auto& metric : Game::Improved::Data::ImprovedMetricConfig::Load()._data)
        EXPECT_TRUE(hasText(metric.HeadName) && hasText(metric.ProfitFormat) && hasText(metric.UpgradeFormat))
            << metric.HeadName;
    for (const auto& asset : Engine::Resources::LoadAll("Game/Visitors/"))
        EXPECT_TRUE(hasText(asset.json["Name"].get<std::string>())) << asset.file;
    EXPECT_TRUE(hasText("short.day")) << "the existing keys stay";
}

// Fills in just enough for a valid mission: the description names an existing text, and the
// defaults suit kinds that need no list, count or target. A test then spoils one thing, so a
// refusal can be traced to it.
MissionConfig Story(int id, MissionType type, int room, std::vector<int> ids = {}, int count = 0, int target = 0) {
    MissionConfig c;
    c.Id = id;
    c.MissionType = type;
    c.RoomId = room;
    c.TotalContentIds = std::move(ids);
    c.ContentRequiredCount = count;
    c.TargetProgress = target;
    c.Description = "mission.purchase_room";
    return c;
}

TEST(MissionContent, ABadStoryMissionIsNamedByFileAndId) {
    RoomStateCollection rooms({});
    struct Case {
        MissionConfig config;
        std::string message;
    };
    MissionConfig negative = Story(3, MissionType::PurchaseRoom, 101);
    negative.RewardCount = -5;
    MissionConfig noText = Story(3, MissionType::PurchaseRoom, 101);
    noText.Description.clear();
    // Where a rule has a limit, the value lies past it: a count of 3 for 2 listed items, or level
    // 11 where the room ends at 10. The messages are fragments, so the wording around them may
    // change.
    const Case cases[] = {
        {Story(3, MissionType::PurchaseRoom, 999), "room 999 does not exist"},
        {Story(3, MissionType::PurchaseServicePlace, 101, {1, 7}, 1), "room 101 has no service place 7"},
        {Story(3, MissionType::UpgradeContent, 101, {4}, 1, 2), "room 101 has no content item 4"},
        {Story(3, MissionType::PurchaseContent, 101, {}, 1), "TotalContentIds must list at least one content item"},
        {Story(3, MissionType::PurchaseContent, 101, {1, 1}, 1), "content item 1 is listed twice"},
        {Story(3, MissionType::PurchaseContent, 101, {1, 2}, 3), "ContentRequiredCount must lie between 1"},
        {Story(3, MissionType::UpgradeRoom, 101, {}, 0, 11), "room's maximum 10"},
        {Story(3, MissionType::UpgradeServicePlace, 101, {1, 2}, 2, 13), "can reach level 13"},
        {Story(3, MissionType::RoomPrestige, 101, {}, 0, 400), "the room's 345 upgrade points"},
        {Story(3, MissionType::PlayTime, 0, {}, 0, 0), "at least 1 second"},
        {Story(3, MissionType::BusinessProfit, 0, {}, 0, 2), "belongs to the daily missions"},
        {Story(3, static_cast<MissionType>(42), 101), "MissionType 42 is not a mission type"},
        {negative, "RewardCount must not be negative"},
        {noText, "Description must name a text"},
    };
    for (const Case& c : cases) {
        try {
            // A valid mission goes first, so an error that named the first file, or the group as a
            // whole, would not pass the check for 1/03_Broken.json and mission 3.
            MissionConfigLoader::ValidateGroup({{"1/01_First.json", Story(1, MissionType::PurchaseRoom, 101)},
                                                {"1/03_Broken.json", c.config}},
                                               rooms);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Engine::ResourceError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("1/03_Broken.json: mission 3: "), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // The files and the rooms differ; the shared Id 2 is what is refused.
    EXPECT_THROW(MissionConfigLoader::ValidateGroup({{"a.json", Story(2, MissionType::PurchaseRoom, 101)},
                                                     {"b.json", Story(2, MissionType::PurchaseRoom, 102)}},
                                                    rooms),
                 Engine::ResourceError);
    // MissionType::Null is accepted even with room 0, unlike the unknown number 42 above.
    EXPECT_NO_THROW(MissionConfigLoader::ValidateGroup({{"a.json", Story(1, MissionType::Null, 0)}}, rooms));
}

TEST(MissionContent, ABadDailyPoolIsRefusedWithItsFile) {
    RoomStateCollection rooms({});
    MissionConfig time = Story(1, MissionType::PlayTime, 0, {}, 0, 600);
    MissionConfig profit = Story(2, MissionType::BusinessProfit, 0, {}, 0, 3);
    struct Case {
        DailyMissionGroupConfig config;
        std::string message;
    };
    // The first case asks for 3 a day from a pool of 2. The others keep a share of 1 and spoil the
    // second mission instead, by its kind, its Id or its target of 0.
    const Case cases[] = {
        {{3, {time, profit}}, "CountPerDay 3 must lie between 0 and the 2 missions of the pool"},
        {{1, {time, Story(2, MissionType::PurchaseRoom, 101)}}, "mission 2: MissionType 1 is not a daily kind"},
        {{1, {time, Story(1, MissionType::BusinessProfit, 0, {}, 0, 3)}}, "mission 1: Id is used by another"},
        {{1, {time, Story(2, MissionType::VisitorServed, 0, {}, 0, 0)}}, "mission 2: TargetProgress must be at least 1"},
    };
    for (const Case& c : cases) {
        try {
            MissionConfigLoader::ValidateDaily("DailyMissionGroupConfig.json", c.config, rooms);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("DailyMissionGroupConfig.json: " + c.message), std::string::npos)
                << e.what();
        }
    }

    // Read from files: a missing pool and a field of the wrong kind name the file (and the mission).
    DepartureTests::TempResourceRoot content;
    // The temporary root starts without a pool, so this read has to come before anything supplies
    // one. The collection of rooms was built earlier, ahead of that root.
    try {
        MissionConfigLoader::LoadDaily(rooms);
        ADD_FAILURE() << "a missing pool was accepted";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Game/DailyMissions/DailyMissionGroupConfig.json"), std::string::npos);
    }
    // RoomId holds text where a number belongs, while Id is still readable, which is how the error
    // can name mission 5 as well as the file.
    content.Write("Data/Missions/2/05_Odd.json", R"({"Id": 5, "RoomId": "the café"})");
    try {
        MissionConfigLoader::LoadGroup(2, rooms);
        ADD_FAILURE() << "a malformed mission was accepted";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("05_Odd.json: mission 5"), std::string::npos) << e.what();
    }
    // A group may be absent, but the daily pool may not: LoadDaily threw above for its missing
    // file.
    EXPECT_TRUE(MissionConfigLoader::LoadGroup(3, rooms).empty()) << "a missing group folder has no missions";
}

}  // namespace
}  // namespace MissionsTests
