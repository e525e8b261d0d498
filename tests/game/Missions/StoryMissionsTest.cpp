// Story missions: groups resumed from their records, missions completed goal by goal through the world and paid
// on collection, the slot moving on after each one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Missions/MissionCollection.h"
#include "game/Missions/MissionsTestSupport.h"

namespace MissionsTests {
namespace {

using Game::Core::World::Missions::Mission;
using Game::Core::World::Missions::MissionCollection;
using Game::Core::World::Missions::MissionGroup;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionGroupStateData;
using Game::Core::World::Missions::Data::MissionType;
using Game::Improved::ImprovedState;
using Game::Purchasing::Data::RewardType;

// Plays the station the way a player would for one mission: buys, upgrades, or waits.
class Player {
public:
    Player(Scene& scene, Station& station) : _scene(scene), _station(station) {}

    // Acts on the world alone and never tells the mission: the goal has to notice the change by
    // itself, which the caller asserts afterwards. The groups share one station, so an earlier
    // group may have done part of the work; upgrades therefore run up to a level instead of adding
    // a fixed number.
    void Do(const Mission& mission) {
        const MissionConfig& c = *mission.Config();
        // RoomId 0 stands for no room. Room() dereferences what it finds, so room 101 fills in to
        // keep the reference valid; PlayTime does not use it.
        auto& room = _station.Room(c.RoomId == 0 ? 101 : c.RoomId);
        switch (c.MissionType) {
            case MissionType::PurchaseRoom:
                if (room.IsOpen()) return;
                if (auto* point = ConnectedPoint(c.RoomId)) {
                    point->Open();  // a platform's waiting room opens with its platform
                } else {
                    room.Build();  // opens when its wall-clock timer ends
                    // The extra second carries the clock past the end of the timer: an OpenTime of
                    // 60 would play 61 seconds, 244 frames of 0.25.
                    _scene.Play(room.Config().OpenTime + 1.0);
                }
                return;
            case MissionType::PurchaseServicePlace:
            case MissionType::PurchaseContent:
                // Buying is reaching level 1, so purchases and upgrades share Raise, and an item
                // already at level 1 or above is left alone.
                Raise(Listed(c, room), c.ContentRequiredCount, 1);
                return;
            case MissionType::UpgradeRoom:
                while (room.Improvement().LevelValue() < c.TargetProgress) room.Improvement().Upgradable().Upgrade();
                return;
            case MissionType::UpgradeServicePlace:
            case MissionType::UpgradeContent:
                Raise(Listed(c, room), c.ContentRequiredCount, c.TargetProgress);
                return;
            case MissionType::PlayTime:
                // Plays just what is missing, plus a second of margin: with a target of 600 and
                // 250 already counted, that is 351 seconds.
                _scene.Play(c.TargetProgress - mission.Goal().Progress() + 1.0, 1.0f / 3.0f);
                return;
            case MissionType::RoomPrestige: {
                // One level at a time across the room's places and content until the points are there.
                std::vector<ImprovedState*> items;
                for (auto& place : room.Service()) items.push_back(&place);
                for (auto& item : room.Content()) items.push_back(&item);
                // The points are checked after a whole pass over the items, so the target may be
                // overshot. The loop relies on a target within reach; ValidateGroup refuses one
                // above the room's total, such as 400 where the room has 345. IsMax skips items
                // that finish before the others.
                while (room.ImprovedProgress().GetValues().first < c.TargetProgress)
                    for (ImprovedState* item : items)
                        if (!item->Upgradable().Level().IsMax()) item->Upgradable().Upgrade();
                return;
            }
            default:
                return;
        }
    }

private:
    // Keeps the order of TotalContentIds, since Raise works on the front of the list. The pointers
    // lead to the room's own states, so the upgrades reach the world that the goal watches.
    std::vector<ImprovedState*> Listed(const MissionConfig& c, Game::Core::World::Rooms::RoomState& room) {
        std::vector<ImprovedState*> items;
        for (int id : c.TotalContentIds) {
            if (c.MissionType == MissionType::PurchaseServicePlace || c.MissionType == MissionType::UpgradeServicePlace)
                items.push_back(room.Service().GetItem(id));
            else
                items.push_back(room.Content().GetItem(id));
        }
        return items;
    }

    // The first `count` listed items brought to at least `level`.
    static void Raise(const std::vector<ImprovedState*>& items, int count, int level) {
        // Needs count to be no larger than the list, which ValidateGroup demands of
        // ContentRequiredCount. With items 1, 2 and 3, count 2 and level 3, items 1 and 2 rise to
        // 3 and item 3 stays as it was.
        for (int i = 0; i < count; ++i)
            while (items[i]->LevelValue() < level) items[i]->Upgradable().Upgrade();
    }

    Game::Core::World::Departure::DeptPointState* ConnectedPoint(int roomId) {
        for (auto& point : _station.world->Business().DeptPoints())
            if (point.Config().ConnectedRoomId == roomId) return &point;
        return nullptr;
    }

    Scene& _scene;
    Station& _station;
};

// ChestKey has no balance here and falls to the default 0, so a reward of that kind shows a
// difference of 0, as the play-through expects.
double Balance(Station& station, RewardType type) {
    auto& currency = station.world->Currency();
    switch (type) {
        case RewardType::SoftCurrency: return currency.Money().Value();
        case RewardType::HardCurrency: return currency.Gems().Value();
        case RewardType::Reputation: return currency.Reputation().Value();
        default: return 0.0;
    }
}

TEST(StoryMissions, EveryGroupOfTheContentIsPlayedThroughMissionByMission) {
    Scene scene;
    Station station(scene);
    Player player(scene, station);
    MissionCollection& missions = station.world->Missions();
    ASSERT_EQ(missions.Count(), 4);

    for (auto [n, group] : missions.Pairs()) {
        SCOPED_TRACE(testing::Message() << "group " << n);
        EXPECT_EQ(group->GroupId(), n);
        EXPECT_EQ(group->MissionId(), 1);
        // One Mission object serves the whole group and is refilled as the group moves on, so this
        // reference and the two handlers below hold for the full chain.
        Mission& mission = group->Mission();
        int completions = 0;
        int collections = 0;
        auto completed = mission.Completed().Add([&] { ++completions; });
        auto collected = mission.Collected.Add([&] { ++collections; });
        // The handlers have to be added before this call: a mission whose goal is already met
        // completes inside SetMission, and that completion would otherwise not be counted.
        group->SetMission();  // what the missions window does when it starts

        int expectedId = 1;
        while (!group->IsCompleted()) {
            ASSERT_NE(mission.Config(), nullptr);
            // A copy, because Collect moves the slot to the next mission, or empties it after the
            // last, and the reward type and count are still needed then.
            const MissionConfig config = *mission.Config();
            SCOPED_TRACE(testing::Message() << "mission " << config.Id << " (" << mission.GetDescription() << ")");
            ASSERT_EQ(config.Id, expectedId++);
            EXPECT_EQ(group->MissionId(), config.Id);
            EXPECT_FALSE(mission.GetDescription().empty());
            player.Do(mission);
            ASSERT_TRUE(mission.IsCompleted()) << mission.ProgressToString();
            EXPECT_EQ(mission.Goal().Progress() >= mission.Goal().TargetProgress(), true);

            const double before = Balance(station, config.RewardType);
            const int collectionsBefore = collections;
            mission.Collect();
            EXPECT_EQ(collections, collectionsBefore + 1);
            EXPECT_DOUBLE_EQ(Balance(station, config.RewardType) - before,
                             config.RewardType == RewardType::ChestKey ? 0.0 : config.RewardCount);
        }
        // expectedId ends one past the last mission: after 12 missions it is 13, count is 12, and
        // the group reports 13 as its place.
        const int count = expectedId - 1;
        EXPECT_EQ(completions, count) << "each mission completes once";
        EXPECT_EQ(group->MissionId(), count + 1);
        EXPECT_EQ(group->GetStateData().MissionId, count + 1);
        EXPECT_EQ(mission.Goal().TargetProgress(), 0.0) << "the slot is empty";

        // Nothing more to collect once the chain is done.
        const double money = Balance(station, RewardType::SoftCurrency);
        const double gems = Balance(station, RewardType::HardCurrency);
        mission.Collect();
        EXPECT_EQ(collections, count);
        EXPECT_EQ(Balance(station, RewardType::SoftCurrency), money);
        EXPECT_EQ(Balance(station, RewardType::HardCurrency), gems);
        // Both handlers refer to counters that end with this pass of the loop, while the mission
        // lives on in the station, so they must be taken off here.
        mission.Completed().Remove(completed);
        mission.Collected.Remove(collected);
    }
}

TEST(StoryMissions, GroupsResumeFromTheirRecordsFoundByGroupId) {
    Scene scene;
    Game::Core::World::Data::WorldStateData record;
    // Each entry is the group, its mission, then the mission's own Id and progress. The order is
    // mixed, group 2 is absent and group 3 comes twice, with 4 and then 7, so a lookup by position
    // would give wrong results.
    record.Missions.Groups = {{3, 4, {4, 0.0}}, {1, 0, {0, 0.0}}, {4, 99, {0, 0.0}}, {3, 7, {7, 0.0}}};
    Station station(scene, record);
    MissionCollection& missions = station.world->Missions();

    EXPECT_EQ(missions.GetItem(1)->MissionId(), 1) << "0 reads as the first mission";
    EXPECT_EQ(missions.GetItem(2)->MissionId(), 1) << "not saved: starts at the first mission";
    EXPECT_EQ(missions.GetItem(3)->MissionId(), 4) << "the first record of the group counts";
    EXPECT_FALSE(missions.GetItem(3)->IsCompleted());
    EXPECT_TRUE(missions.GetItem(4)->IsCompleted()) << "past its last mission";
    // The saved 99 is drawn back to one past the last mission, 13.
    EXPECT_EQ(missions.GetItem(4)->MissionId(), 13);

    // The slot is filled by the window: group 3 goes on at its fourth mission.
    missions.GetItem(3)->SetMission();
    ASSERT_NE(missions.GetItem(3)->Mission().Config(), nullptr);
    EXPECT_EQ(missions.GetItem(3)->Mission().Config()->Id, 4);
    missions.GetItem(4)->SetMission();
    EXPECT_EQ(missions.GetItem(4)->Mission().Config(), nullptr);
    EXPECT_EQ(missions.GetItem(4)->MissionId(), 13);

    // Written group by group in key order.
    const auto data = missions.GetStateData();
    ASSERT_EQ(data.Groups.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(data.Groups[i].GroupId, i + 1);
    EXPECT_EQ(data.Groups[2].Mission.Id, 4);
}

TEST(StoryMissions, PlayTimeProgressSurvivesASaveMadeBeforeTheSlotIsFilled) {
    Scene scene;
    Game::Core::World::Data::WorldStateData saved;
    {
        // This first world is gone before the second is built, so the record is all that passes
        // between them. The scene stays, and the second Station points its reward accrual at the
        // new currencies.
        Station station(scene);
        MissionGroup& group = *station.world->Missions().GetItem(4);
        group.SetMission();
        ASSERT_EQ(group.Mission().Config()->MissionType, MissionType::PlayTime);
        scene.Play(100.0, 1.0f / 3.0f);
        saved = station.world->GetStateData();
    }
    EXPECT_EQ(saved.Missions.Groups[3].MissionId, 1);
    EXPECT_NEAR(saved.Missions.Groups[3].Mission.Progress, 100.0, 1.0);
    const double played = saved.Missions.Groups[3].Mission.Progress;

    Station restarted(scene, saved);
    MissionGroup& group = *restarted.world->Missions().GetItem(4);
    // Gathered again before the window has filled the slot: the carried progress is not lost.
    EXPECT_EQ(restarted.world->GetStateData().Missions.Groups[3].Mission.Progress, played);
    group.SetMission();
    EXPECT_EQ(group.Mission().Goal().Progress(), played);
    const double target = group.Mission().Goal().TargetProgress();
    // Only the rest of the time is played: had the saved progress been dropped, the mission would
    // not complete.
    scene.Play(target - played + 1.0, 1.0f / 3.0f);
    EXPECT_TRUE(group.Mission().IsCompleted());
    group.Mission().Collect();
    EXPECT_EQ(group.Mission().Progress(), 0.0) << "the next mission starts from nothing";
    EXPECT_EQ(group.Mission().Config()->Id, 2);
}

MissionConfig Opening(int id, int room, MissionType type = MissionType::PurchaseRoom) {
    MissionConfig c;
    c.Id = id;
    c.MissionType = type;
    c.RoomId = room;
    c.Description = "mission.purchase_room";
    c.RewardType = RewardType::SoftCurrency;
    // The reward grows with the id, so a running total tells how far payment has come: 30 after
    // missions 1 and 2, 60 after mission 3.
    c.RewardCount = 10 * id;
    return c;
}

TEST(StoryMissions, CollectingAgainActsOnTheNextMissionOnly) {
    Scene scene;
    SmallStation station;
    Game::Purchasing::Reward::RewardAccrual::Receivers receivers;
    receivers.Money = &station.money;
    scene.accrual->Init(receivers, nullptr);

    // Room 2 is open from the start, room 1 closed; kinds without a story goal complete as soon as they are set.
    const std::vector<MissionConfig> configs = {Opening(1, 2), Opening(2, 2), Opening(3, 1),
                                                Opening(4, 0, MissionType::BusinessProfit)};
    // The saved 0 starts the group at its first mission. The context points into the station, so
    // the station is declared first and outlives the group.
    MissionGroup group(MissionGroupStateData{2, 0, {}}, configs, station.context);
    int groupCompleted = 0;
    group.Completed().Add([&] { ++groupCompleted; });
    group.Mission().Collect();
    EXPECT_EQ(station.money.Value(), 0.0) << "an empty slot pays nothing";

    group.SetMission();
    EXPECT_TRUE(group.Mission().IsCompleted()) << "its room is already open";
    group.Mission().Collect();  // pays 10, moves to 2, already done
    group.Mission().Collect();  // pays 20, moves to 3
    group.Mission().Collect();  // 3 is not done: nothing
    EXPECT_EQ(station.money.Value(), 30.0);
    EXPECT_EQ(group.MissionId(), 3);

    station.Room(1).SetOpenState(true);
    ASSERT_TRUE(group.Mission().IsCompleted());
    group.Mission().Collect();  // pays 30, moves to 4: complete at once
    EXPECT_TRUE(group.Mission().IsCompleted());
    EXPECT_EQ(group.Mission().ProgressToString(), "");

    // Without a reward accrual the mission stays completed, to be collected later.
    Engine::Destroy(&scene.accrual->gameObject());
    group.Mission().Collect();
    EXPECT_TRUE(group.Mission().IsCompleted());
    EXPECT_EQ(group.MissionId(), 4);
    // Still 10 + 20 + 30: the 40 of mission 4 was not paid and the group did not move past it, so
    // groupCompleted stays 0.
    EXPECT_EQ(station.money.Value(), 60.0);
    EXPECT_EQ(groupCompleted, 0);
}

TEST(StoryMissions, AGroupPastItsLastMissionOrWithoutMissionsIsCompleted) {
    Scene scene;
    SmallStation station;
    std::vector<MissionConfig> six;
    for (int id = 1; id <= 6; ++id) six.push_back(Opening(id, 1));
    // Six missions and a saved place of 7, one past the last: the group is already finished, and
    // SetMission leaves the slot empty.
    MissionGroup done(MissionGroupStateData{1, 7, {6, 0.0}}, six, station.context);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.MissionId(), 7);
    done.SetMission();
    EXPECT_EQ(done.Mission().Config(), nullptr);
    EXPECT_EQ(done.MissionId(), 7);

    MissionGroup empty(MissionGroupStateData{2, 3, {}}, {}, station.context);
    EXPECT_TRUE(empty.IsCompleted());
    // With no missions there is no last id to go by, and the saved 3 is kept.
    EXPECT_EQ(empty.MissionId(), 3);

    // Resuming between ids goes on at the next one there is.
    std::vector<MissionConfig> gaps = {Opening(2, 1), Opening(5, 1), Opening(9, 1)};
    MissionGroup resumed(MissionGroupStateData{3, 3, {}}, gaps, station.context);
    resumed.SetMission();
    EXPECT_EQ(resumed.MissionId(), 5);
}

}  // namespace
}  // namespace MissionsTests
