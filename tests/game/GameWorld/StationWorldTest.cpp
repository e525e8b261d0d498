// The station's world on the real layout with the full content: visitors come in from the street, pass the tickets
// hall, use at most two rooms and sit in a waiting room; served visitors pay and earn reputation; a save is restored
// onto the scene's places; the clock starts only after the tutorial; and a long run strands nobody.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "game/GameWorld/StationWorldSupport.h"

namespace WorldTests {
namespace {

constexpr int TicketsHall = 201;
const std::vector<int> HallRooms = {101, 102, 103, 104, 105, 106, 301, 302, 303, 304};
const std::vector<int> WaitingRooms = {202, 203, 204, 205};

int ContentCount(StationWorld& world, int room) {
    return world.RoomOf(room)->Content()->VisitorCount();
}

TEST(StationWorld, VisitorsFromTheStreetPassTheTicketsHallUseAtMostTwoRoomsAndSitDown) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    std::set<Visitor*> admitted, ticketed, seated;
    std::map<Visitor*, int> roomsUsed;
    int mostRoomsUsed = 0;
    int seatedAfterARoom = 0;
    std::vector<Engine::Connection> held;
    held.push_back(world.RoomOf(TicketsHall)->VisitorTakenAway().Connect([&](Visitor* v) { admitted.insert(v); }));
    held.push_back(world.RoomOf(TicketsHall)->VisitorLeft().Connect([&](Visitor* v) {
        ticketed.insert(v);
        roomsUsed[v] = 0;
    }));
    for (int id : HallRooms)
        held.push_back(world.RoomOf(id)->VisitorTakenAway().Connect([&](Visitor* v) {
            EXPECT_TRUE(ticketed.count(v)) << "a visitor entered a room without passing the tickets hall";
            mostRoomsUsed = std::max(mostRoomsUsed, ++roomsUsed[v]);
        }));
    for (int id : WaitingRooms)
        held.push_back(world.RoomOf(id)->VisitorTakenAway().Connect([&](Visitor* v) {
            seated.insert(v);
            EXPECT_LE(v->State.VisitedRooms.size(), 2u);
            if (roomsUsed[v] > 0) ++seatedAfterARoom;
        }));

    world.Play(240);

    EXPECT_GT(admitted.size(), 5u) << "few visitors were drawn in from the street";
    EXPECT_GT(ticketed.size(), 3u) << "few visitors got through the tickets hall";
    EXPECT_GE(mostRoomsUsed, 1);
    EXPECT_LE(mostRoomsUsed, 2);
    EXPECT_GT(seated.size(), 0u);
    EXPECT_GT(seatedAfterARoom, 0) << "nobody sat down after using a room";
    EXPECT_EQ(ContentCount(world, 202) + ContentCount(world, 203), static_cast<int>(seated.size()))
        << "seated visitors left the waiting rooms with no route to call them";
    for (auto& c : held) c.Disconnect();
}

TEST(StationWorld, ServedVisitorsPayAndEarnOneBoostedReputationPointEach) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    auto& currency = world.State().Currency();
    world.Play(1);
    const double moneyBefore = currency.Money().Value();
    const double reputationBefore = currency.Reputation().Value();
    const long long servedBefore = world.Served()->ServedCount();

    world.Play(240);

    const long long served = world.Served()->ServedCount() - servedBefore;
    EXPECT_GT(served, 3);
    EXPECT_GT(currency.Money().Value(), moneyBefore);
    // No reputation booster is active in this game, so each visitor counts for exactly one point.
    EXPECT_DOUBLE_EQ(currency.Reputation().Value() - reputationBefore, static_cast<double>(served));
}

TEST(StationWorld, SavedVisitorsAreRestoredOntoTheScenesPlacesAndNoMore) {
    // The Coffee Corner's first counter holds four (the desk spot and three behind it) but nine were saved; the
    // main waiting room seats eighteen but fifty were saved; the Snack Bar is closed with five saved inside.
    std::vector<RoomStateData> rooms = SomeRoomsOpen();
    rooms[0] = OpenRoom(101, 2, 2, 3, {9, 0});
    RoomStateData waiting = OpenRoom(202, 0, 0, 3, {}, 50);
    RoomStateData snackBar;
    snackBar.Id = 103;
    snackBar.Content.VisitorCount = 5;
    rooms.push_back(waiting);
    rooms.push_back(snackBar);
    StationWorld world(PlayedStation(rooms));
    auto& rooms101 = world.RoomOf(101)->State()->Service();

    world.Play(0.5);

    EXPECT_EQ(rooms101.GetPointItem(1).VisitorCount(), 4);
    EXPECT_EQ(rooms101.GetPointItem(2).VisitorCount(), 0);
    EXPECT_EQ(ContentCount(world, 202), 18);
    EXPECT_EQ(world.RoomOf(202)->State()->Content().VisitorCount(), 18);
    EXPECT_EQ(world.RoomOf(103)->State()->Content().VisitorCount(), 0);
    int markedCafe = 0, markedWaiting = 0, markedSnackBar = 0;
    for (Visitor* v : world.ActiveVisitors()) {
        const auto& visited = v->State.VisitedRooms;
        markedCafe += std::count(visited.begin(), visited.end(), 101);
        markedWaiting += std::count(visited.begin(), visited.end(), 202);
        markedSnackBar += std::count(visited.begin(), visited.end(), 103);
    }
    EXPECT_EQ(markedCafe, 4) << "a restored visitor was left outside the queue";
    EXPECT_EQ(markedWaiting, 18);
    EXPECT_EQ(markedSnackBar, 0);
}

TEST(StationWorld, ADeskTheSceneLacksIsSkippedAndTheWorldStillStarts) {
    std::vector<RoomStateData> rooms = SomeRoomsOpen();
    rooms[0] = OpenRoom(101, 2, 2, 3, {1, 3});
    StationWorld world(PlayedStation(rooms));
    // The scene loses the café's second counter before the save is restored.
    auto* group = world.RoomOf(101)->ServiceGroup();
    group->SetServicePlaces({group->GetServicePlace(1)});

    world.Play(0.5);

    auto& service = world.RoomOf(101)->State()->Service();
    EXPECT_EQ(service.GetPointItem(1).VisitorCount(), 1);
    EXPECT_EQ(service.GetPointItem(2).VisitorCount(), 0);
    EXPECT_TRUE(world.ticker->IsActive());
    EXPECT_TRUE(world.State().WorldTime().IsActive());
}

TEST(StationWorld, TheWorldClockWaitsForTheTutorialButTheHeartbeatDoesNot) {
    for (bool tutorialDone : {false, true}) {
        StationWorld world(PlayedStation({}, tutorialDone));
        EXPECT_FALSE(world.ticker->IsActive());
        world.Play(0.5);
        EXPECT_TRUE(world.ticker->IsActive()) << "tutorial done: " << tutorialDone;
        EXPECT_EQ(world.State().WorldTime().IsActive(), tutorialDone);
    }
}

TEST(StationWorld, BuyingTheFirstDeskOfABusyCafeLetsVisitorsInAtOnce) {
    // The café is open but none of its counters is bought yet.
    RoomStateData cafe = OpenRoom(101, 0, 0, 3);
    StationWorld world(PlayedStation({cafe}));
    Room* room = world.RoomOf(101);
    world.Play(0.5);
    ASSERT_TRUE(room->IsOpen());
    EXPECT_TRUE(room->IsBusy());

    room->State()->Service().GetItem(1)->Upgradable().Upgrade();

    EXPECT_FALSE(room->IsBusy());
}

// A visitor nothing holds stands where it was let go, with its navigation on, for good. Everyone else walks, sits
// (navigation off) or moves up a queue within a minute.
TEST(StationWorld, ALongRunStrandsNoVisitor) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    world.Play(480);
    std::map<Visitor*, Engine::Vector3> before;
    std::map<Visitor*, bool> moved;
    for (Visitor* v : world.ActiveVisitors()) before[v] = v->transform().Position();
    for (int step = 0; step < 12; ++step) {
        world.Play(10);
        for (Visitor* v : world.ActiveVisitors()) {
            auto it = before.find(v);
            if (it == before.end()) continue;
            if (Engine::Vector3::Distance(it->second, v->transform().Position()) > 0.05f) moved[v] = true;
        }
    }
    int stranded = 0;
    for (Visitor* v : world.ActiveVisitors()) {
        if (!before.count(v) || moved[v]) continue;
        auto* agent = v->Movement() ? v->Movement()->Agent() : nullptr;
        if (agent && agent->Enabled()) ++stranded;
    }
    EXPECT_GT(before.size(), 20u);
    EXPECT_EQ(stranded, 0);
}

}  // namespace
}  // namespace WorldTests
