// Achievements: restored from their records, completed when their room opens, paid once, listed by group and Id.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Core/World/Achievements/AchievementStateCollection.h"
#include "Game/Core/World/Achievements/Data/AchievementConfigLoader.h"
#include "Game/Core/World/Achievements/Goals/EmptyGoal.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "engine/Resources/Resources.h"
#include "game/Missions/MissionsTestSupport.h"

namespace MissionsTests {
namespace {

using Game::Core::World::Achievements::AchievementState;
using Game::Core::World::Achievements::AchievementStateCollection;
using Game::Core::World::Achievements::Data::AchievementConfig;
using Game::Core::World::Achievements::Data::AchievementConfigLoader;
using Game::Core::World::Achievements::Data::AchievementStateData;
using Game::Core::World::Achievements::Data::AchievementType;
using Game::Purchasing::Data::RewardType;

// Follows achievements from their config and saved record, through the opening of a room, to the
// payment of the reward. An AchievementState settles its starting state from the record and the
// room, waits for the room to open if it is not completed yet, raises Completed, and pays through
// the scene's reward accrual when GetReward is called. The collection matches configs with saved
// records and sorts them into groups. The fixture's tests use this helper's configs on a small
// station with one closed and one open room, while the content test checks the game's own configs
// and the loader's error messages.
AchievementConfig Opening(int id, int room, int group = 1) {
    AchievementConfig c;
    c.Id = id;
    c.GroupId = group;
    c.Description = "achievement.purchase_room";
    c.AchievementType = AchievementType::PurchaseRoom;
    c.AchievementTarget = room;
    // The fixture routes this currency into its gems counter, so one payment reads as 15 and a
    // double one as 30.
    c.RewardType = RewardType::HardCurrency;
    c.RewardCount = 15;
    return c;
}

class AchievementsTest : public ::testing::Test {
protected:
    // The members exist by the time this body runs, so the address of gems can be handed over
    // although it is declared after the scene. No state is given the accrual directly; it only has
    // to be initialised before a reward is asked for.
    AchievementsTest() {
        Game::Purchasing::Reward::RewardAccrual::Receivers receivers;
        receivers.Gems = &gems;
        scene.accrual->Init(receivers, nullptr);
    }

    Scene scene;
    SmallStation station;  // room 1 closed, room 2 open
    Kelbo::Common::Currency::IntCurrency gems{0};
};

TEST_F(AchievementsTest, RecordsAndRoomsDecideTheStartingState) {
    struct Case {
        const char* name;
        AchievementStateData record;
        // Room 1 starts closed and room 2 open, so the number also picks the starting state of the
        // room.
        int room;
        bool completed;
        bool received;
        bool watchesRoom;
        const char* progress;  // the goal's text: the room's state, whether or not it is followed
    };
    // In a record the first value is the Id and the last tells whether the reward was received. A
    // received reward means completed even though the room is closed, which is why the first case
    // is completed with a progress of 0/1.
    const Case cases[] = {
        {"received, room closed", {7, 0, true}, 1, true, true, false, "0/1"},
        {"no record, room open", {}, 2, true, false, false, "1/1"},
        {"no record, room closed", {}, 1, false, false, true, "0/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementState state(c.record, Opening(7, c.room), station.rooms);
        int completed = 0;
        // Added after construction, so a completion already found by the constructor is not
        // counted: the case with the open room expects 0 calls.
        state.Completed.Add([&](AchievementState* sender) {
            EXPECT_EQ(sender, &state);
            ++completed;
        });
        EXPECT_EQ(state.IsCompleted(), c.completed);
        EXPECT_EQ(state.IsRewardReceived(), c.received);
        EXPECT_EQ(state.Goal().ProgressToString(), c.progress);
        EXPECT_EQ(state.GetStateData().IsRewardReceived, c.received);
        // The empty record carries no Id 7, so the Id that is saved comes from the config.
        EXPECT_EQ(state.GetStateData().Id, 7);
        EXPECT_EQ(state.GetStateData().TargetProgress, 0);

        // Opening, closing and opening again completes a followed achievement once; the others never again.
        station.Room(c.room).SetOpenState(true);
        station.Room(c.room).SetOpenState(false);
        station.Room(c.room).SetOpenState(true);
        // The followed room opens twice but counts once, and closing it in between does not take
        // the completion back.
        EXPECT_EQ(completed, c.watchesRoom ? 1 : 0);
        EXPECT_TRUE(state.IsCompleted());
        // The cases share the station and the first one leaves room 1 open. Without closing it the
        // third case would start as completed.
        if (c.room == 1) station.Room(1).SetOpenState(false);
    }
}

TEST_F(AchievementsTest, TheRewardIsPaidOnceAndOnlyWhenCompleted) {
    AchievementState state({}, Opening(3, 1), station.rooms);
    int received = 0;
    state.RewardReceived.Add([&] { ++received; });
    // Asking too early must neither pay nor use up the reward, as the same state is paid further
    // down.
    state.GetReward();
    EXPECT_EQ(gems.Value(), 0) << "not completed";

    station.Room(1).SetOpenState(true);
    ASSERT_TRUE(state.IsCompleted());
    EXPECT_EQ(state.Goal().ProgressToString(), "1/1");
    state.GetReward();
    state.GetReward();  // the model refuses a second payment, whoever asks
    EXPECT_EQ(gems.Value(), 15);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(state.GetStateData().IsRewardReceived);

    // Restored as received: nothing to pay again.
    AchievementState restored(state.GetStateData(), Opening(3, 1), station.rooms);
    // Room 1 is still open, so this state is completed and only the received flag from the record
    // holds the payment back.
    restored.GetReward();
    EXPECT_EQ(gems.Value(), 15);

    // Without a reward accrual the reward waits.
    AchievementState later({}, Opening(4, 2), station.rooms);
    // Room 2 is open, so this achievement is completed from the start and only the accrual is
    // lacking. No frame runs between the destruction and the request, so the accrual has to count
    // as gone at once. The reward stays unreceived and can still be claimed later.
    Engine::Destroy(&scene.accrual->gameObject());
    later.GetReward();
    EXPECT_FALSE(later.IsRewardReceived());
}

TEST_F(AchievementsTest, GroupsComeInTheOrderOfTheirSmallestIdAndListTheirAchievementsById) {
    // Group 1 holds 5 and 3, group 2 holds 4 and 1. The smallest Ids are 3 and 1, so group 2 comes
    // first although its number is higher and its configs are listed later.
    const std::vector<AchievementConfig> configs = {Opening(5, 1, 1), Opening(3, 2, 1), Opening(4, 1, 2),
                                                    Opening(1, 2, 2)};
    // 99 has no config, and 3 is saved twice with different flags, so the result shows which
    // record was used.
    const std::vector<AchievementStateData> saved = {{99, 0, true}, {3, 0, true}, {3, 0, false}};
    AchievementStateCollection collection(saved, configs, station.rooms);

    std::vector<int> groups;
    std::vector<int> order;
    for (auto& group : collection) {
        groups.push_back(group.Id());
        for (auto& state : group) order.push_back(state.Id());
    }
    EXPECT_EQ(groups, (std::vector<int>{2, 1}));
    EXPECT_EQ(order, (std::vector<int>{1, 4, 3, 5}));
    EXPECT_TRUE(collection.GetItem(1)->GetItem(3)->IsRewardReceived()) << "the first saved record counts";

    const auto data = collection.GetStateData();
    // Four configs give four records, with or without a saved one; they follow the iteration order
    // 1, 4, 3, 5, so index 2 is Id 3.
    ASSERT_EQ(data.size(), 4u) << "the record of a removed achievement is dropped";
    EXPECT_EQ(data[0].Id, 1);
    EXPECT_EQ(data[2].Id, 3);
    EXPECT_TRUE(data[2].IsRewardReceived);
    // Id 5 is already in group 1, and a group refuses a second achievement with the same Id.
    EXPECT_THROW(collection.GetItem(1)->AddAchievementState(
                     std::make_unique<AchievementState>(AchievementStateData{}, Opening(5, 1), station.rooms)),
                 std::invalid_argument);
}

TEST_F(AchievementsTest, TextsNameTheRoomInTheCurrentLanguage) {
    AchievementState state({}, Opening(1, 1), station.rooms);
    EXPECT_EQ(state.Goal().GetDescription(), "Open the Coffee Corner");
    AchievementConfig other = Opening(2, 1);
    // This kind has no goal of its own and falls back to an empty one: the text keeps its template
    // but gets no room name, and the progress stays at 0/1.
    other.AchievementType = AchievementType::PlayTime;
    AchievementState empty({}, other, station.rooms);
    EXPECT_EQ(empty.Goal().GetDescription(), "Open the ");
    EXPECT_EQ(empty.Goal().ProgressToString(), "0/1");
    station.Room(1).SetOpenState(true);
    EXPECT_FALSE(empty.IsCompleted()) << "a kind without a goal never completes";
}

TEST(AchievementContent, EveryRoomHasOneAchievementAndBadOnesAreNamed) {
    Scene scene;
    Station station(scene);
    std::set<int> rooms;
    for (const auto& room : station.Rooms()) rooms.insert(room.Id());
    // A multiset keeps repeated targets. Equal sets show that no room is left out, equal sizes
    // that none is targeted twice: targets 1, 1, 2 for rooms 1, 2 would pass the first check and
    // fail the second.
    std::multiset<int> targets;
    for (const AchievementConfig& c : AchievementConfigLoader::Load(station.Rooms())) targets.insert(c.AchievementTarget);
    EXPECT_EQ(std::set<int>(targets.begin(), targets.end()), rooms);
    EXPECT_EQ(targets.size(), rooms.size());

    // A new game: the rooms open from the start are done at once; opening the café completes its own.
    auto& achievements = station.world->Achievements();
    int completed = 0;
    for (auto& group : achievements)
        for (auto& state : group) {
            EXPECT_EQ(state.IsCompleted(), station.Room(state.Config().AchievementTarget).IsOpen()) << state.Id();
            // Subscribed after the check of the starting state, so only completions from here on
            // are counted.
            state.Completed.Add([&](AchievementState*) { ++completed; });
        }
    station.Room(101).Build();
    // Building only starts the opening timer; the extra second carries the clock safely past its
    // end.
    scene.Play(station.Room(101).Config().OpenTime + 1.0);
    EXPECT_EQ(completed, 1);
    AchievementState* cafe = nullptr;
    // The group of achievement 101 is not assumed: GetItem gives null in the groups that lack it,
    // so each one is asked.
    for (auto& group : achievements)
        if (auto* found = group.GetItem(101)) cafe = found;
    ASSERT_NE(cafe, nullptr);
    // The balance is compared with its value before the payment, so the gems a new game starts
    // with do not matter.
    const int gems = station.world->Currency().Gems().Value();
    cafe->GetReward();
    cafe->GetReward();
    EXPECT_EQ(station.world->Currency().Gems().Value(), gems + cafe->Config().RewardCount);

    struct Case {
        AchievementConfig config;
        std::string message;
    };
    AchievementConfig kind = Opening(8, 101);
    kind.AchievementType = AchievementType::VisitorService;
    // The second case sits in group 3 while the Id it repeats is in group 1: Ids must be unique
    // across groups, not just within one.
    const Case cases[] = {
        {Opening(8, 999), "achievement 8: room 999 does not exist"},
        {Opening(1, 102, 3), "achievement 1: Id is used by another achievement"},
        {kind, "achievement 8: AchievementType 2 has no goal"},
    };
    for (const Case& c : cases) {
        try {
            // The first entry is valid, so the error has to name the second file. Any exception
            // other than ResourceError is not caught here and fails the test.
            AchievementConfigLoader::Validate({{"101_CoffeeCorner.json", Opening(1, 101)}, {"8_Broken.json", c.config}},
                                              station.Rooms());
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("8_Broken.json: " + c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MissionsTests
