// Prestige, room progress and room metrics, rebuilt from levels and following them.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Core/World/Prestige.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "RoomsTestSupport.h"

namespace {

using namespace RoomsTests;
using Game::Core::World::Prestige;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using Game::Core::World::Rooms::Data::RoomStateData;
using Game::Improved::Data::ImprovedMetricConfig;

// Builds a save with one room. Record ids are 1-based positions in the vectors, matching the ids
// Shop gives its places and items, so Levels(102, 7, {}, {3, 4}) saves content 1 at level 3,
// content 2 at level 4 and the improvement at level 7.
RoomStateCollectionData Levels(int roomId, int improvement, std::vector<int> places, std::vector<int> content) {
    RoomStateData room;
    room.Id = roomId;
    room.Improvement = {1, improvement};
    for (std::size_t i = 0; i < places.size(); ++i) room.Service.Places.push_back({static_cast<int>(i) + 1, places[i]});
    for (std::size_t i = 0; i < content.size(); ++i)
        room.Content.Content.push_back({static_cast<int>(i) + 1, content[i]});
    RoomStateCollectionData data;
    data.Content = {room};
    return data;
}

// The improvement and all objects start at level 0 here, so any level a test sees comes from its
// save or its own calls. The shared maximum makes the room's possible levels easy to count: two
// places with a maximum of 5 give 10.
RoomConfig Shop(int places, int items, int maximum = 5) {
    RoomConfig shop = Room(102, ImprovedBonusType::ServiceProfit, 0, 1.0);
    for (int i = 1; i <= places; ++i) shop.ServicePlaces.push_back(Place(i, 1, 4.0, 0.0, 0, maximum));
    for (int i = 1; i <= items; ++i)
        shop.Content.push_back(Object(i, ImprovedBonusType::ServiceProfit, 2.0, 0.0, 0, maximum));
    return shop;
}

// Prestige is 5 x the counted levels after every level event, so an upgrade held at the maximum, a write of
// the same level and the rooms' own improvements add nothing.
TEST(Prestige, FollowsTheCountedLevels) {
    // The saved content levels 3 and 4 give 5 x 7 = 35. Counting the improvement as well would
    // give 70.
    RoomStateCollection rooms(Levels(102, 7, {}, {3, 4}), {Shop(0, 2)});
    Prestige prestige(rooms);
    EXPECT_EQ(prestige.Value(), 35) << "the improvement's 7 levels do not count";
    std::vector<int> raised;
    // The listener joins after construction, so the 35 built from the save is not among the raised
    // values.
    prestige.ValueChanged().Add([&](int v) { raised.push_back(v); });

    RoomState& shop = *rooms.GetItem(102);
    shop.Content().GetItem(1)->Upgradable().Upgrade();
    EXPECT_EQ(prestige.Value(), 40);
    shop.Content().GetItem(2)->Upgradable().Upgrade();
    shop.Content().GetItem(2)->Upgradable().Upgrade();  // held at the maximum of 5
    // Item 1 already stands at 4 after the upgrade above, so this writes the level it has.
    shop.Content().GetItem(1)->Upgradable().SetLevel(4);
    shop.Improvement().Upgradable().Upgrade();
    EXPECT_EQ(prestige.Value(), 45);
    // Four values for five calls: ValueChanged is raised even when the total stays the same, so a
    // listener must not take it as proof of a new value. Item 1 reaching 4 gives 40, item 2
    // reaching 5 gives 45, and two calls that move no counted level repeat 45.
    EXPECT_EQ(raised, (std::vector<int>{40, 45, 45, 45}));
}

TEST(ImprovedProgress, SharesOfTheRoomsPossibleLevels) {
    // Places at levels 1 and 2 out of 5 each make 3 of 10 possible levels. Both figures are scaled
    // by 5, hence 15 of 50 and a share of 0.3; the improvement's 3 levels are in neither figure.
    RoomStateCollection rooms(Levels(102, 3, {1, 2}, {}), {Shop(2, 0)});
    auto& progress = rooms.GetItem(102)->ImprovedProgress();
    EXPECT_EQ(progress.Current().Value(), 15);
    EXPECT_EQ(progress.GetValues(), (std::pair<double, double>{15.0, 50.0}));
    EXPECT_DOUBLE_EQ(progress.Value(), 0.3);
    std::vector<double> raised;
    progress.ValueChanged().Add([&](double v) { raised.push_back(v); });
    // One more place level makes 4 of 10, so 0.4 and a current value of 20. The improvement
    // upgrade on the next line must not raise a second value.
    rooms.GetItem(102)->Service().GetItem(1)->Upgradable().Upgrade();
    rooms.GetItem(102)->Improvement().Upgradable().Upgrade();
    EXPECT_EQ(progress.Current().Value(), 20);
    EXPECT_EQ(raised, std::vector<double>{0.4}) << "the improvement is not counted";

    // A room without places or content has 0 possible levels, so the share needs its own answer
    // instead of a division.
    RoomStateCollection empty(RoomStateCollectionData{}, {Room(401, ImprovedBonusType::Null, 1)});
    EXPECT_EQ(empty.GetItem(401)->ImprovedProgress().Value(), 0.0) << "nothing to count is no progress, not 0 / 0";
}

TEST(RoomMetrics, PlacesByTypeThenTheProfitAsItsOwnEntry) {
    RoomConfig desk = Room(103, ImprovedBonusType::ServiceProfit, 1, 2.0);
    // Place 1 starts at level 0 and place 2 at level 1. The third entry is a service place whose
    // bonus type is not service time, so it is listed under its own type and its 5 s interaction
    // time stays out of the flow.
    desk.ServicePlaces = {Place(1, 1, 4.0), Place(2, 1, 6.0, 0.0, 1),
                          Object(3, ImprovedBonusType::ServiceProfit, 7.0, 0.0, 1)};
    // Object does not set a number of points, unlike Place, so it is given here by hand.
    desk.ServicePlaces[2].PointsCount = 1;
    desk.Content = {Object(1, ImprovedBonusType::ServiceProfit, 3.0, 0.0, 1)};
    RoomStateCollection rooms(RoomStateCollectionData{}, {desk});
    RoomState& room = *rooms.GetItem(103);

    std::vector<std::pair<ImprovedBonusType, double>> shown;
    // The pairs are gathered in iteration order, so the comparison below checks the order of the
    // metrics as well as their values. A map keyed by type would merge the two service profit
    // entries.
    for (auto* metric : room.Metrics()) shown.emplace_back(metric->MetricType(), metric->Metric().Value());
    const std::vector<std::pair<ImprovedBonusType, double>> expected = {
        {ImprovedBonusType::Flow, 10.0},          // place 1 not bought: 0; place 2: 60 / 6
        {ImprovedBonusType::ServiceProfit, 7.0},  // place 3's bonus
        {ImprovedBonusType::ServiceProfit, 5.0},  // the room's profit (content 3 + improvement 2), separate
    };
    EXPECT_EQ(shown, expected);
    room.Service().GetItem(1)->Upgradable().Upgrade();
    // The flow is the first metric, as the list above shows. It is read again from the same room
    // without rebuilding anything: 10 from place 2 plus 60 / 4 = 15 from place 1.
    EXPECT_DOUBLE_EQ((*room.Metrics().begin())->Metric().Value(), 25.0) << "a place of 4 s adds 15";
}

TEST(ImprovedMetricConfig, GetsTheFirstRecordOfATypeOrAnEmptyOne) {
    ImprovedMetricConfig config;
    // The records are put straight into the table, so no asset is read. Two records share a type
    // to show that the earlier one wins.
    config._data = {{ImprovedBonusType::Flow, "a", "flow.first", "", "", 1},
                    {ImprovedBonusType::Flow, "b", "flow.second", "", "", 2}};
    EXPECT_EQ(config.Get(ImprovedBonusType::Flow).HeadName, "flow.first");
    // A type without a record does not throw. The caller gets a record whose type is Null, which
    // is how a missing entry can be told from a found one.
    const auto none = config.Get(ImprovedBonusType::Energy);
    EXPECT_EQ(none.BonusType, ImprovedBonusType::Null);
    EXPECT_TRUE(none.HeadName.empty());
    EXPECT_EQ(none.RoundUpTo, 0);
}

}  // namespace
