// Departure points and routes: hourly figures, opening, the connected room, and the save records.
#include <gtest/gtest.h>

#include "game/Departure/DepartureTestSupport.h"

namespace DepartureTests {
namespace {

using Game::Core::World::Departure::DeptPointState;
using Game::Core::World::Departure::RouteState;
using Game::Core::World::Departure::Data::DeptPointStateData;
using Game::Core::World::Departure::Data::RouteStateData;
using Game::Core::World::Rooms::RoomState;

std::vector<RoomConfig> PlatformRooms() {
    return {Room(203, ImprovedBonusType::Flow, 1), Room(204, ImprovedBonusType::Flow, 0),
            Room(205, ImprovedBonusType::Flow, 0)};
}

TEST(DeptPointState, OpenRoutesOfOpenPointsMakeTheHourlyFigures) {
    StateTree tree(PlatformRooms(), {Point(1, 203, true, {Route(1, 40, 5.0, true), Route(2, 20, 10.0, true),
                                                          Route(3, 100, 3.0, false)})});
    DeptPointState& point = *tree.points->GetItem(1);
    EXPECT_DOUBLE_EQ(point.Routes().ProfitPerHour().Value(), 100.0);  // 0.25 x (40 x 5 + 20 x 10)
    EXPECT_DOUBLE_EQ(point.Routes().PassangersPerHour().Value(), 15.0);  // 0.25 x 60
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 100.0);
    EXPECT_DOUBLE_EQ(tree.points->PassangersPerHour().Value(), 15.0);

    RouteState& closed = *point.Routes().GetItem(3);
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_FALSE(closed.ProfitPerRoute().IsActive());
    EXPECT_FALSE(closed.Capacity().IsActive());
    // A closed route still knows its figures; it only does not count.
    EXPECT_DOUBLE_EQ(closed.ProfitPerRoute().Value(), 300.0);
    EXPECT_DOUBLE_EQ(closed.TicketPrice().Value(), 3.0);

    int routeOpened = 0;
    closed.OpenChanged.Add([&](bool isOpen) { routeOpened += isOpen ? 1 : 100; });
    double lastProfit = 0.0;
    tree.points->ProfitPerHour().ValueChanged().Add([&](double v) { lastProfit = v; });
    closed.Open();
    closed.Open();  // already open: no second change
    EXPECT_EQ(routeOpened, 1);
    EXPECT_TRUE(closed.ProfitPerRoute().IsActive());
    EXPECT_TRUE(closed.Capacity().IsActive());
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 175.0);  // + 0.25 x 300
    EXPECT_DOUBLE_EQ(lastProfit, 175.0);
    EXPECT_DOUBLE_EQ(tree.points->PassangersPerHour().Value(), 40.0);  // + 0.25 x 100
}

TEST(DeptPointState, ClosedPointCountsNothingUntilItOpens) {
    StateTree tree(PlatformRooms(), {Point(1, 203, true, {Route(1, 40, 5.0, true)}),
                                     Point(2, 204, false, {Route(1, 80, 10.0, true), Route(2, 20, 10.0, false)})});
    DeptPointState& closed = *tree.points->GetItem(2);
    // Its own routes count, but the point adds nothing to the station while closed.
    EXPECT_DOUBLE_EQ(closed.Routes().ProfitPerHour().Value(), 200.0);
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 50.0);
    EXPECT_DOUBLE_EQ(tree.points->PassangersPerHour().Value(), 10.0);

    std::vector<std::pair<DeptPointState*, bool>> changes;
    closed.OpenChanged.Add([&](DeptPointState* p, bool isOpen) { changes.emplace_back(p, isOpen); });
    closed.Open();
    closed.Open();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, &closed);
    EXPECT_TRUE(changes[0].second);
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 250.0);
    EXPECT_DOUBLE_EQ(tree.points->PassangersPerHour().Value(), 30.0);

    // Once counted, the point's routes keep the station's sums in step.
    closed.Routes().GetItem(2)->Open();
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 300.0);
    EXPECT_DOUBLE_EQ(tree.points->PassangersPerHour().Value(), 35.0);
}

// The room follows the point at every start, whatever the room's own save says.
TEST(DeptPointState, ConnectedRoomFollowsThePointWhenBuilt) {
    struct Case {
        const char* name;
        bool configOpen;
        bool savedOpen;
        int roomStart;   // the room's own improvement start level
        int savedLevel;  // the room's saved improvement level (0: no saved room)
        bool roomOpen;
        int roomLevel;
    };
    const Case cases[] = {
        {"new game, open point opens its closed room", true, false, 0, 0, true, 1},
        {"point bought earlier opens its closed room", false, true, 0, 0, true, 1},
        {"closed point closes a room that starts open", false, false, 1, 0, false, 0},
        {"closed point closes a room saved open", false, false, 0, 4, false, 0},
        {"open point keeps the level of its open room", true, false, 0, 4, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomStateCollectionData savedRooms;
        if (c.savedLevel > 0) {
            Game::Core::World::Rooms::Data::RoomStateData room;
            room.Id = 204;
            room.Improvement = {1, c.savedLevel};
            savedRooms.Content.push_back(room);
        }
        DeptPointStateCollectionData saved;
        saved.Content.push_back(DeptPointStateData{2, c.savedOpen, {}});
        StateTree tree({Room(203, ImprovedBonusType::Flow, 1), Room(204, ImprovedBonusType::Flow, c.roomStart)},
                       {Point(1, 203, true, {Route(1, 40, 5.0, true)}),
                        Point(2, 204, c.configOpen, {Route(1, 40, 5.0, true)})},
                       saved, savedRooms);
        const RoomState& room = *tree.rooms->GetItem(204);
        EXPECT_EQ(tree.points->GetItem(2)->ConnectedRoom(), &room);
        EXPECT_EQ(room.IsOpen(), c.roomOpen);
        EXPECT_EQ(room.Improvement().LevelValue(), c.roomLevel);
    }
}

TEST(DeptPointState, BuyingAPointOpensItsRoomAtOnce) {
    StateTree tree(PlatformRooms(), {Point(1, 203, true, {Route(1, 40, 5.0, true)}),
                                     Point(2, 204, false, {Route(1, 40, 5.0, true)})});
    RoomState& room = *tree.rooms->GetItem(204);
    ASSERT_FALSE(room.IsOpen());
    std::vector<std::string> order;
    room.OpenChanged().Add([&](bool) { order.push_back("room"); });
    tree.points->GetItem(2)->OpenChanged.Add([&](DeptPointState*, bool) { order.push_back("point"); });

    tree.points->GetItem(2)->Open();
    EXPECT_TRUE(room.IsOpen());
    EXPECT_EQ(room.Improvement().LevelValue(), 1);
    EXPECT_FALSE(room.OpenTimer().IsActive());  // no opening time to wait for
    EXPECT_EQ(order, (std::vector<std::string>{"point", "room"}));
    // The other rooms are left alone.
    EXPECT_FALSE(tree.rooms->GetItem(205)->IsOpen());
}

TEST(DeptPointState, SaveRecordsRoundTripAndFollowTheConfiguration) {
    const std::vector<DeptPointConfig> configs = {
        Point(1, 203, true, {Route(1, 40, 5.0, true), Route(2, 20, 10.0, false)}),
        Point(2, 204, false, {Route(1, 80, 10.0, false), Route(2, 20, 10.0, false)})};
    std::string text;
    {
        StateTree tree(PlatformRooms(), configs);
        tree.points->GetItem(1)->Routes().GetItem(2)->Open();
        tree.points->GetItem(1)->Routes().GetItem(1)->SetVisitorCount(7);
        tree.points->GetItem(2)->Open();
        text = Engine::ToJsonText(tree.points->GetStateData());
    }
    EXPECT_EQ(text,
              "{\"Content\":["
              "{\"Id\":1,\"IsOpen\":true,\"Routes\":{\"Content\":["
              "{\"Id\":1,\"IsOpen\":true,\"VisitorCount\":7},{\"Id\":2,\"IsOpen\":true,\"VisitorCount\":0}]}},"
              "{\"Id\":2,\"IsOpen\":true,\"Routes\":{\"Content\":["
              "{\"Id\":1,\"IsOpen\":false,\"VisitorCount\":0},{\"Id\":2,\"IsOpen\":false,\"VisitorCount\":0}]}}]}");

    auto saved = Engine::FromJsonText<DeptPointStateCollectionData>(text, "save");
    // A point that left the configuration is kept as it was read, after the others (its content file may come
    // back), and so is a route that left a configured point; a record listed twice counts once (the first).
    saved.Content.push_back(DeptPointStateData{9, true, {}});
    saved.Content.push_back(DeptPointStateData{2, false, {}});
    saved.Content[0].Routes.Content.push_back(RouteStateData{5, true, 3});
    StateTree restored(PlatformRooms(), configs, saved);
    EXPECT_TRUE(restored.points->GetItem(2)->IsOpen());
    EXPECT_TRUE(restored.rooms->GetItem(204)->IsOpen());
    EXPECT_TRUE(restored.points->GetItem(1)->Routes().GetItem(2)->IsOpen());
    EXPECT_EQ(restored.points->GetItem(1)->Routes().GetItem(1)->VisitorCount(), 7);
    EXPECT_EQ(restored.points->GetItem(9), nullptr);
    EXPECT_EQ(restored.points->GetItem(1)->Routes().GetItem(5), nullptr);
    std::string expected = text;
    const std::string pointOneRoutes = R"({"Id":2,"IsOpen":true,"VisitorCount":0})";
    expected.insert(expected.find(pointOneRoutes) + pointOneRoutes.size(), R"(,{"Id":5,"IsOpen":true,"VisitorCount":3})");
    EXPECT_EQ(Engine::ToJsonText(restored.points->GetStateData()),
              expected.substr(0, expected.size() - 2) + R"(,{"Id":9,"IsOpen":true,"Routes":{"Content":[]}}]})");
    // 0.25 x (200 + 200) on point 1, 0 on point 2 whose routes are closed.
    EXPECT_DOUBLE_EQ(restored.points->ProfitPerHour().Value(), 100.0);

    // A new game (no saved list) starts every point and route as configured.
    StateTree fresh(PlatformRooms(), configs);
    EXPECT_FALSE(fresh.points->GetItem(2)->IsOpen());
    EXPECT_FALSE(fresh.points->GetItem(1)->Routes().GetItem(2)->IsOpen());
    EXPECT_EQ(fresh.points->GetItem(1)->Routes().GetItem(1)->VisitorCount(), 0);
}

}  // namespace
}  // namespace DepartureTests
