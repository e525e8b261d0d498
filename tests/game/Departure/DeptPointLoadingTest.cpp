// Loading the departure point assets: bad assets fail naming their file and point, and the real content loads.
#include <gtest/gtest.h>

#include <functional>

#include "game/Departure/DepartureTestSupport.h"

namespace DepartureTests {
namespace {

using Game::Core::World::Departure::DeptPointStateCollection;
using Game::Core::World::Rooms::RoomStateCollection;

// Writes departure point files into a temporary resource root, builds the collection from them and
// checks the outcome. Each bad case starts from the same good points, spoils one thing and lists
// the parts that the error message must contain. WriteAll turns the points into files, and the
// collection's constructor reads them back through the current root, so the root must exist first
// and outlive the loading. The last test uses the shipped files instead and checks that a new game
// has income and something left to buy.
struct BadCase {
    const char* name;
    std::function<void(std::vector<DeptPointConfig>&)> spoil;
    std::vector<std::string> expected;  // parts of the message
};

// Point 1 on room 203, point 2 on room 204, written as 1_A.json and 2_B.json.
std::vector<DeptPointConfig> GoodPoints() {
    // Valid in every respect, so that a case's single change is the only fault. Route gives each
    // route an opening price of 1000 x id, so the closed second routes are properly for sale.
    return {Point(1, 203, true, {Route(1, 40, 5.0, true), Route(2, 60, 8.0, false)}),
            Point(2, 204, false, {Route(1, 80, 12.0, true), Route(2, 100, 20.0, false)})};
}

void WriteAll(const TempResourceRoot& root, const std::vector<DeptPointConfig>& points) {
    // Three names, so a list may hold at most three points.
    const char* names[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < points.size(); ++i) {
        Engine::Json json = points[i];
        // The number comes from the position in the list and not from the point's id. When a case
        // changes the second point's id to 1, its file is still 2_B.json, as the expected messages
        // say.
        root.Write("Game/DeptPoints/" + std::to_string(i + 1) + "_" + names[i] + ".json", json.dump(2));
    }
}

TEST(DeptPointLoading, BadAssetsFailNamingFileAndPoint) {
    // Messages name the id after spoiling: the second point turned into 1 is reported as point 1,
    // and a route renumbered from 2 to 3 as route 3.
    const BadCase cases[] = {
        {"point id used twice", [](auto& p) { p[1].Id = 1; },
         {"2_B.json: departure point 1: ", "also used by", "1_A.json"}},
        {"connected room missing", [](auto& p) { p[1].ConnectedRoomId = 999; },
         {"2_B.json: departure point 2: ", "ConnectedRoomId 999"}},
        {"room shared by two points", [](auto& p) { p[1].ConnectedRoomId = 203; },
         {"2_B.json: departure point 2: ", "room 203 is already connected to departure point 1", "1_A.json"}},
        {"capacity 0", [](auto& p) { p[1].Routes[0].Capacity = 0; },
         {"2_B.json: departure point 2: route 1: Capacity must be above 0"}},
        {"ticket price 0", [](auto& p) { p[0].Routes[1].TicketPrice = 0.0; },
         {"1_A.json: departure point 1: route 2: TicketPrice must be above 0"}},
        {"route for sale without a price", [](auto& p) { p[0].Routes[1].OpenPrice = 0.0; },
         {"1_A.json: departure point 1: route 2: OpenPrice must be above 0"}},
        {"point for sale without a price", [](auto& p) { p[1].OpenPrice = -5.0; },
         {"2_B.json: departure point 2: OpenPrice must be above 0"}},
        {"negative prestige", [](auto& p) { p[1].Routes[1].RequiredPrestige = -1; },
         {"2_B.json: departure point 2: route 2: RequiredPrestige must not be negative"}},
        {"no departure cycle", [](auto& p) { p[0].Routes[0].CycleDeptTime = 0; },
         {"1_A.json: departure point 1: route 1: CycleDeptTime must be above 0"}},
        {"route ids out of order", [](auto& p) { p[1].Routes[1].Id = 3; },
         {"2_B.json: departure point 2: route 3: route ids must run 1, 2, 3"}},
        {"no routes", [](auto& p) { p[1].Routes.clear(); },
         {"2_B.json: departure point 2: a point needs at least one route"}},
        {"no point 1", [](auto& p) { p[0].Id = 3; }, {"Game/DeptPoints/: departure point 1 is missing"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case, so no file of an earlier case is read. Its destructor restores
        // the previous root.
        TempResourceRoot root;
        std::vector<DeptPointConfig> points = GoodPoints();
        c.spoil(points);
        WriteAll(root, points);
        // Room 203 starts closed: point 1 would open it if anything were built.
        RoomStateCollection rooms({}, {Room(203, ImprovedBonusType::Flow, 0), Room(204, ImprovedBonusType::Flow, 0)});
        try {
            // No entries are passed, so the points are loaded from the files under the root,
            // unlike in StateTree, which hands its configurations over.
            DeptPointStateCollection collection({}, rooms);
            ADD_FAILURE() << "loaded";
        } catch (const Engine::ResourceError& e) {
            const std::string message = e.what();
            // Every part must appear, but their order and the words between them are free.
            for (const std::string& part : c.expected) EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        // Nothing may change before all assets have been checked. Even when only point 2 is
        // faulty, the good, open point 1 must not have opened its room.
        EXPECT_FALSE(rooms.GetItem(203)->IsOpen());
    }
}

TEST(DeptPointLoading, MalformedFieldNamesTheFile) {
    TempResourceRoot root;
    WriteAll(root, GoodPoints());
    // Overwrites the good file of point 2. The text "forty" stands where a number is needed, so
    // reading the JSON fails before any rule about values applies, and the error must still name
    // the file.
    root.Write("Game/DeptPoints/2_B.json", R"({"Id":2,"ConnectedRoomId":204,"Routes":[{"Id":1,"Capacity":"forty"}]})");
    RoomStateCollection rooms({}, {Room(203, ImprovedBonusType::Flow, 0), Room(204, ImprovedBonusType::Flow, 0)});
    try {
        DeptPointStateCollection collection({}, rooms);
        ADD_FAILURE() << "loaded";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("2_B.json"), std::string::npos) << e.what();
    }
}

TEST(DeptPointLoading, GoodAssetsLoadInFileNameOrder) {
    TempResourceRoot root;
    std::vector<DeptPointConfig> points = GoodPoints();
    WriteAll(root, {points[0], points[1]});
    RoomStateCollection rooms({}, {Room(203, ImprovedBonusType::Flow, 0), Room(204, ImprovedBonusType::Flow, 0)});
    DeptPointStateCollection collection({}, rooms);
    std::vector<int> ids;
    for (const auto& point : collection) ids.push_back(point.Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    // The room was built closed at level 0; the open point 1 opened it during construction.
    EXPECT_TRUE(rooms.GetItem(203)->IsOpen());
    // The factor 0.25 is one departure in a cycle of 14400 seconds, or four hours. Point 2 is
    // closed and adds nothing, although its first route is open.
    EXPECT_DOUBLE_EQ(collection.ProfitPerHour().Value(), 50.0);  // 0.25 x 40 x 5 from point 1's first route
}

// The shipped station: every asset checks out against the shipped rooms, and a new game can earn and grow.
TEST(DeptPointLoading, RealContentIsPlayable) {
    // Without configurations the collection uses the shipped rooms, and the empty saved data makes
    // it a new game.
    RoomStateCollection rooms({});
    DeptPointStateCollection points({}, rooms);
    ASSERT_GE(points.Count(), 1);
    // Fatal, because the next line uses the pointer.
    ASSERT_NE(points.GetItem(DeptPointConfigLoader::FirstPointId), nullptr);
    EXPECT_TRUE(points.GetItem(DeptPointConfigLoader::FirstPointId)->IsOpen());
    bool somethingForSale = false;
    for (const auto& point : points) {
        SCOPED_TRACE(point.Id());
        ASSERT_NE(point.ConnectedRoom(), nullptr);
        // The room follows its point, open or closed, from the moment the collection is built.
        EXPECT_EQ(point.ConnectedRoom()->IsOpen(), point.IsOpen());
        // Either a closed point or a closed route is enough to give the player something to buy.
        if (!point.IsOpen()) somethingForSale = true;
        for (const auto& route : point.Routes()) {
            if (!route.IsOpen()) somethingForSale = true;
            // A departure calls its visitors 70 world minutes ahead, so a cycle must leave room for that.
            EXPECT_GE(route.Config().CycleDeptTime, 70 * 60);
        }
    }
    EXPECT_TRUE(somethingForSale);
    // The rooms open at the start earn nothing yet: the first route is the station's first income.
    EXPECT_GT(points.ProfitPerHour().Value(), 0.0);
    EXPECT_GT(points.PassangersPerHour().Value(), 0.0);
}

}  // namespace
}  // namespace DepartureTests
