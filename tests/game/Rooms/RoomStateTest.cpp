// Rooms built from configuration and save, their profit sums, bonuses, opening by timer and direct opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "RoomsTestSupport.h"
#include "engine/Resources/Json.h"

namespace {

using namespace RoomsTests;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using Game::Core::World::Rooms::Data::RoomStateData;
using Game::Improved::Data::ImprovedStateData;

// A café paid per service, a lounge paid by the hour, an empty hall and a power room.
std::vector<RoomConfig> Station() {
    // The improvement starts at 0, so the café starts closed. Place 1 and content 1 are bought
    // from the start, place 2 and content 2 are not; the tests below build their sums by buying
    // them one by one.
    RoomConfig cafe = Room(101, ImprovedBonusType::ServiceProfit, 0, 2.0);
    cafe.ServicePlaces = {Place(1, 1, 2.0, 0.0, 1), Place(2, 2, 3.0)};
    cafe.Content = {Object(1, ImprovedBonusType::ServiceProfit, 3.0, 1.0, 1),
                    Object(2, ImprovedBonusType::ServiceProfit, 5.0)};
    cafe.BonusContent = {{1, "bonus.1", "", 500.0, 0.5, 0}};

    // The improvement starts at level 1, so the lounge is open from the start and earns 4 + 6 =
    // 10.
    RoomConfig lounge = Room(301, ImprovedBonusType::ProfitByPeriod, 1, 4.0);
    lounge.Content = {Object(1, ImprovedBonusType::ProfitByPeriod, 6.0, 0.0, 1)};

    // No places, no content and a Null profit type: the case where sums and profit must come out
    // as 0.
    RoomConfig hall = Room(401, ImprovedBonusType::Null);
    RoomConfig power = Room(501, ImprovedBonusType::Energy, 1, 10.0);
    power.Content = {Object(1, ImprovedBonusType::Energy, 20.0, 0.0, 1)};
    return {cafe, lounge, hall, power};
}

// A record with nothing but its id. A test fills in only the parts it is about, and the rest shows
// how defaults are handled.
RoomStateData Saved(int id) {
    RoomStateData data;
    data.Id = id;
    return data;
}

class RoomStateTest : public HeartbeatFixture {};

TEST_F(RoomStateTest, NewGameBuildsEveryRoomAtItsStartLevels) {
    RoomStateCollection rooms(RoomStateCollectionData{}, Station());
    ASSERT_EQ(rooms.Count(), 4);
    RoomState& cafe = *rooms.GetItem(101);
    EXPECT_FALSE(cafe.IsOpen()) << "an improvement starting at level 0 is a closed room";
    EXPECT_FALSE(cafe.OpenTimer().IsActive());
    EXPECT_EQ(cafe.Content().ProfitType(), ImprovedBonusType::ServiceProfit);
    EXPECT_EQ(cafe.Service().GetItem(1)->LevelValue(), 1);
    EXPECT_TRUE(rooms.GetItem(301)->IsOpen());

    RoomState& hall = *rooms.GetItem(401);
    EXPECT_EQ(hall.Content().ProfitType(), ImprovedBonusType::Null);
    EXPECT_DOUBLE_EQ(hall.Content().Profit().Value(), 0.0);

    // Per hour: the lounge's profit (4 + 6), and the café's profit per service (3: its improvement is not
    // bought) times its flow (60 / 2 s from its one bought place). The hall and the power room join neither sum.
    EXPECT_DOUBLE_EQ(rooms.SubsidyProfitPerHour().Value(), 10.0);
    // The café is still closed, yet its 90 is in the sum: the total follows bought places and
    // content, not the open state.
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 10.0 + 3.0 * 30.0);
}

TEST_F(RoomStateTest, SumsFollowUpgradesAndBonuses) {
    RoomStateCollection rooms(RoomStateCollectionData{}, Station());
    RoomState& cafe = *rooms.GetItem(101);
    // Opening directly raises the improvement from 0 to 1, which is what brings its bonus into the
    // profit: 3 + 2 = 5.
    cafe.SetOpenState(true);                            // improvement bonus 2 joins: 5 per service
    cafe.Service().GetItem(2)->Upgradable().Upgrade();  // flow 30 + 20
    EXPECT_DOUBLE_EQ(cafe.Content().Profit().Value(), 5.0);
    EXPECT_DOUBLE_EQ(cafe.Service().Flow().Value(), 50.0);
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 10.0 + 5.0 * 50.0);

    cafe.Content().GetItem(2)->Upgradable().Upgrade();  // +5: profit base 10
    EXPECT_DOUBLE_EQ(cafe.Content().Profit().Value(), 10.0);
    std::vector<std::string> order;
    auto& bonus = *cafe.BonusContent().GetItem(1);
    // The listener reads the profit while Purchased is being raised, so it records whether the
    // booster already counts at that moment. It still sees 10; the 15 appears only once Purchase
    // has returned.
    bonus.Purchased().Add([&] { order.push_back("purchased at " + std::to_string(cafe.Content().Profit().Value())); });
    bonus.Purchase();
    EXPECT_DOUBLE_EQ(cafe.Content().Profit().Value(), 15.0) << "a bonus of 0.5 on a base of 10";
    EXPECT_EQ(order, std::vector<std::string>{"purchased at 10.000000"}) << "Purchased comes before the booster";
    // The booster acts on the café's profit per service and reaches the total through it: 10 + 15
    // x 50 = 760. The lounge's 10 is not boosted.
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 10.0 + 15.0 * 50.0);
}

TEST_F(RoomStateTest, SaveIsMatchedByIdAndRoundTrips) {
    RoomStateCollectionData saved;
    RoomStateData cafe = Saved(101);
    cafe.Improvement = {1, 3};
    // Place 1 has no record and falls back to its configured start level, which is 1 and not 0.
    cafe.Service.Places = {{2, 4}, {9, 5}};  // place 9 is no longer configured
    cafe.Content.VisitorCount = 6;
    cafe.Content.Content = {{2, 99}};  // above the maximum of 10
    cafe.BonusContent.Content = {{1, true}};
    // The second record for room 101 holds only defaults. Had it been used, the room would be
    // closed and its visitor count 0.
    saved.Content = {Saved(999), cafe, Saved(101)};  // an unknown room, then the first match wins

    RoomStateCollection rooms(saved, Station());
    RoomState& built = *rooms.GetItem(101);
    EXPECT_TRUE(built.IsOpen());
    EXPECT_EQ(built.Service().GetItem(1)->LevelValue(), 1) << "no record: its start level";
    EXPECT_EQ(built.Service().GetItem(2)->LevelValue(), 4);
    // The saved 99 is cut to the maximum when the room is built, so the rest of the game does not
    // meet a level outside the curve.
    EXPECT_EQ(built.Content().GetItem(2)->LevelValue(), 10);
    EXPECT_EQ(built.Content().VisitorCount(), 6);
    EXPECT_TRUE(built.BonusContent().GetItem(1)->IsPurchased());
    // Ownership of a bonus is saved, and its effect has to be switched on again from that when the
    // room is built.
    EXPECT_TRUE(built.BonusContent().GetItem(1)->Bonus().IsActive());

    built.Content().SetVisitorCount(2);
    const RoomStateCollectionData out = rooms.GetStateData();
    // Four configured rooms and the unknown one. The second record for room 101 is dropped, so
    // saving also removes duplicates.
    ASSERT_EQ(out.Content.size(), 5u) << "the unknown room is kept";
    // Configured rooms are written in configuration order: 101 comes first although the save began
    // with 999.
    EXPECT_EQ(out.Content[0].Id, 101);
    EXPECT_EQ(Engine::ToJsonText(out.Content[4]), Engine::ToJsonText(Saved(999))) << "as it was read, after the others";
    EXPECT_EQ(out.Content[0].Content.VisitorCount, 2);
    // Places are treated differently from rooms: the record of place 9 is not written back, and
    // place 1, which had none, now gets one.
    ASSERT_EQ(out.Content[0].Service.Places.size(), 2u);
    EXPECT_EQ(out.Content[0].Service.Places[1].Id, 2);

    const std::string text = Engine::ToJsonText(out);
    RoomStateCollection again(Engine::FromJsonText<RoomStateCollectionData>(text, "rooms"), Station());
    // Comparing whole texts covers every saved field. The second save must equal the first, so
    // loading and saving again neither loses data nor adds records.
    EXPECT_EQ(Engine::ToJsonText(again.GetStateData()), text);
}

TEST_F(RoomStateTest, BuildOpensTheRoomWhenItsTimerEnds) {
    RoomStateCollection rooms(RoomStateCollectionData{}, Station());
    RoomState& cafe = *rooms.GetItem(101);
    std::vector<std::string> order;
    // One listener on the improvement and one on the room write to the same list, which shows the
    // order of the two events.
    cafe.Improvement().OpenChanged().Add([&](bool) { order.push_back("improvement"); });
    cafe.OpenChanged().Add(
        [&](bool) { order.push_back("room at level " + std::to_string(cafe.Improvement().LevelValue())); });

    cafe.Build();
    EXPECT_TRUE(cafe.OpenTimer().IsActive());
    // The opening time is 10 s. The test looks at 9.9 s and then at 10.1 s, which leaves a margin
    // of two 0.05 s frames on either side.
    Run(9.9);
    EXPECT_FALSE(cafe.IsOpen());
    Run(0.2);
    EXPECT_TRUE(cafe.IsOpen());
    EXPECT_EQ(cafe.Improvement().LevelValue(), 1);
    // The level is raised before the room reports that it is open, so a listener of the room can
    // already read level 1 and the bonus that goes with it.
    EXPECT_EQ(order, (std::vector<std::string>{"improvement", "room at level 1"}));
    // The room stays open for twice the opening time to show that a finished timer does not raise
    // a second level.
    Run(20);
    EXPECT_EQ(cafe.Improvement().LevelValue(), 1);

    RoomConfig instant = Room(102, ImprovedBonusType::ServiceProfit);
    instant.OpenTime = 0;
    RoomStateCollection other(RoomStateCollectionData{}, {instant});
    // No frame is run between Build and the check, so the room opens inside the call itself.
    other.GetItem(102)->Build();
    EXPECT_TRUE(other.GetItem(102)->IsOpen()) << "an opening time of 0 opens at once";
}

TEST_F(RoomStateTest, ASecondBuildWhileBuildingLeavesTheTimeAsItWas) {
    RoomStateCollection rooms(RoomStateCollectionData{}, Station());
    RoomState& cafe = *rooms.GetItem(101);
    cafe.Build();
    Run(4.0);
    cafe.Build();
    // 4 of the 10 s have passed. A restarted timer would show 10 s left here, and the room would
    // still be closed after the next 6.2 s.
    EXPECT_NEAR(cafe.OpenTimer().LeftTime(), 6.0, 0.1);
    Run(6.2);
    EXPECT_TRUE(cafe.IsOpen());
}

TEST_F(RoomStateTest, SavedOpeningResumes) {
    // Turns an offset from the simulated clock into the saved date format, so negative seconds
    // mean a moment before the game was started.
    const auto fileTimeIn = [&](double seconds) {
        return Engine::WallClock::ToFileTime(clock->NowUtc() + Engine::WallClock::FromSeconds(seconds));
    };
    RoomStateCollectionData saved;
    RoomStateData ended = Saved(101);
    ended.OpenTimer = {true, fileTimeIn(-100), fileTimeIn(-5)};  // finished while the game was closed
    RoomStateData running = Saved(401);
    running.OpenTimer = {true, fileTimeIn(-5), fileTimeIn(30)};
    // The rooms without a record, the lounge and the power room, are built from their start
    // levels.
    saved.Content = {ended, running};

    RoomStateCollection rooms(saved, Station());
    RoomState& cafe = *rooms.GetItem(101);
    RoomState& hall = *rooms.GetItem(401);
    // An opening that ended while the game was closed is not completed during construction. The
    // timer is still active, which gives other objects time to add their listeners before the room
    // opens.
    EXPECT_FALSE(cafe.IsOpen());
    EXPECT_TRUE(cafe.OpenTimer().IsActive());
    const Engine::Instant hallEnd = hall.OpenTimer().EndTime();
    // The end date is kept, not worked out again from the time left, so loading a game neither
    // lengthens nor shortens an opening.
    EXPECT_EQ(Engine::WallClock::ToFileTime(hallEnd), running.OpenTimer.EndDate) << "the same end date";

    Run(1.1);
    EXPECT_TRUE(cafe.IsOpen()) << "opens about a second after the heartbeat starts";
    EXPECT_FALSE(hall.IsOpen());
    // 1.1 + 29 = 30.1 s in all, just past the hall's end at 30 s.
    Run(29);
    EXPECT_TRUE(hall.IsOpen());
}

// Closing and opening again, and building after a close, keep one handler on the timer and raise the
// improvement by exactly one level.
TEST_F(RoomStateTest, CloseAndReopenNeverRaisesTwoLevels) {
    RoomStateCollection rooms(RoomStateCollectionData{}, Station());
    RoomState& cafe = *rooms.GetItem(101);
    cafe.SetOpenState(true);
    EXPECT_EQ(cafe.Improvement().LevelValue(), 1);
    cafe.SetOpenState(true);
    EXPECT_EQ(cafe.Improvement().LevelValue(), 1) << "already open: nothing";

    // Closing takes the improvement back to level 0, so the open state and the level agree and the
    // next opening starts from 0 again.
    cafe.SetOpenState(false);
    EXPECT_FALSE(cafe.IsOpen());
    EXPECT_EQ(cafe.Improvement().LevelValue(), 0);
    EXPECT_DOUBLE_EQ(cafe.Improvement().Bonus().Value(), 2.0) << "a curve back at level 0 reads its base";
    cafe.Build();
    // The room raises its level from this handler. If closing and building again left a second one
    // behind, the end of the timer would raise the improvement twice.
    EXPECT_EQ(cafe.OpenTimer().Stopped().Count(), 1u);
    Run(10.1);
    EXPECT_TRUE(cafe.IsOpen());
    EXPECT_EQ(cafe.Improvement().LevelValue(), 1);

    cafe.SetOpenState(false);
    cafe.Build();
    cafe.SetOpenState(true);  // opened directly while the timer runs: the timer stops without another level
    EXPECT_FALSE(cafe.OpenTimer().IsActive());
    // Longer than the full opening time, so a timer left running by the direct opening would have
    // ended by now and raised the level to 2.
    Run(11);
    EXPECT_EQ(cafe.Improvement().LevelValue(), 1);
    // Opening directly also takes the room's handler off the timer, so the next Build can add its
    // own without doubling it.
    EXPECT_EQ(cafe.OpenTimer().Stopped().Count(), 0u);

    cafe.Build();
    EXPECT_FALSE(cafe.OpenTimer().IsActive()) << "an open room is not built again";
}

}  // namespace
