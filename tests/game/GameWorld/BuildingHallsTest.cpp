// Hall routing with scripted rooms and a seeded random source: which room a visitor is offered, when it goes to a
// waiting room, and that whom nobody can take reaches the nearest exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/BuildingEntrance.h"
#include "Game/GameWorld/BuildingExit.h"
#include "Game/GameWorld/BuildingExits.h"
#include "Game/GameWorld/BuildingHall.h"
#include "Game/GameWorld/BuildingHalls.h"
#include "game/GameWorld/BuildingFakes.h"
#include "support/SimulatedRun.h"

namespace WorldTests {
namespace {

using namespace Game::GameWorld;

class HallRouting : public TestSupport::SimulatedRunTest {
protected:
    // Two halls of three rooms each (ids 11..13 and 21..23) with a waiting room each, and two exits.
    HallRouting() {
        for (int h = 0; h < 2; ++h) {
            std::vector<Rooms::Common::Room*> hallRooms;
            for (int r = 0; r < 3; ++r) {
                FakeRoom* room = Make<FakeRoom>(runtime, "Room", [&](FakeRoom& c) { c.SetId(10 * (h + 1) + r + 1); });
                rooms.push_back(room);
                hallRooms.push_back(room);
            }
            waiting.push_back(Make<FakeWaitingRoom>(runtime, "Waiting", [&](FakeWaitingRoom& c) { c.SetId(200 + h); }));
            halls.push_back(Make<BuildingHall>(runtime, "Hall", [&](BuildingHall& c) {
                c.SetWaitingRoom(waiting.back());
                c.SetRooms(hallRooms);
            }));
        }
        for (int e = 0; e < 2; ++e) {
            inside.push_back(
                Make<FakeGatheringPlace>(runtime, "Inside", Engine::Vector3{e == 0 ? -10.0f : 10.0f, 0, 0}));
            outside.push_back(Make<FakeGatheringPlace>(runtime, "Outside"));
            exits.push_back(Make<BuildingExit>(runtime, "Exit", [&](BuildingExit& c) {
                c.SetInsidePoint(inside.back());
                c.SetOutsidePoint(outside.back());
            }));
        }
        buildingHalls = Make<BuildingHalls>(runtime, "Halls", [&](BuildingHalls& c) { c.SetHalls(halls); });
        buildingExits = Make<BuildingExits>(runtime, "Exits", [&](BuildingExits& c) { c.SetExits(exits); });
        ticketsRoom = Make<FakeRoom>(runtime, "Tickets", [](FakeRoom& c) { c.SetId(201); });
        entrance =
            Make<BuildingEntrance>(runtime, "Entrance", [&](BuildingEntrance& c) { c.SetTicketsRoom(ticketsRoom); });
        Make<Building>(runtime, "Building", [&](Building& c) {
            c.SetBuildingEntrance(entrance);
            c.SetBuildingHalls(buildingHalls);
            c.SetBuildingExits(buildingExits);
        });
    }

    FakeRoom* RoomById(int id) {
        for (FakeRoom* r : rooms)
            if (r->Id() == id) return r;
        return nullptr;
    }
    Visitor* NewVisitor(Engine::Vector3 at = {}) { return Make<Visitor>(runtime, "Visitor", at); }
    // Where the visitor ended up: a room's id, a waiting room's id, "exit0"/"exit1", or "" when nowhere.
    std::string WhereIs(Visitor* v) {
        for (FakeRoom* r : rooms)
            if (!r->taken.empty() && r->taken.back() == v) return std::to_string(r->Id());
        for (FakeWaitingRoom* w : waiting)
            if (!w->taken.empty() && w->taken.back() == v) return std::to_string(w->Id());
        for (std::size_t e = 0; e < inside.size(); ++e)
            if (!inside[e]->taken.empty() && inside[e]->taken.back() == v) return "exit" + std::to_string(e);
        return "";
    }

    std::vector<FakeRoom*> rooms;
    std::vector<FakeWaitingRoom*> waiting;
    std::vector<BuildingHall*> halls;
    std::vector<FakeGatheringPlace*> inside, outside;
    std::vector<BuildingExit*> exits;
    BuildingHalls* buildingHalls = nullptr;
    BuildingExits* buildingExits = nullptr;
    FakeRoom* ticketsRoom = nullptr;
    BuildingEntrance* entrance = nullptr;
};

struct RoutingCase {
    std::string name;
    std::vector<int> closed, busy, refusing, visited;
    std::vector<int> waitingRefusing;  // 200, 201
    std::string expected;              // a room id, a waiting room id or "exit0"
};

// A visitor out of the tickets hall (the visited rooms are those of the case) goes to the only room left that is
// open, free and new to it, else to a waiting room, else to the nearer exit; whatever order the halls are shuffled
// into.
TEST_F(HallRouting, RoomChoiceSkipsClosedBusyAndVisitedRoomsThenWaitingRoomsThenTheNearestExit) {
    const std::vector<RoutingCase> cases = {
        {"the one free room", {11, 12, 13, 21}, {22}, {}, {}, {}, "23"},
        {"a visited room is skipped", {11, 12, 13, 21, 22}, {}, {}, {23}, {}, "200|201"},
        {"a closed room is skipped", {11, 12, 13, 21, 22, 23}, {}, {}, {}, {}, "200|201"},
        {"a busy room is skipped", {}, {11, 12, 13, 21, 22, 23}, {}, {}, {200}, "201"},
        {"a refusing room passes it on", {11, 12, 13, 21, 22}, {}, {23}, {}, {201}, "200"},
        {"two rooms visited: no third room", {}, {}, {}, {11, 21}, {201}, "200"},
        {"nobody takes it: the nearer exit", {}, {11, 12, 13, 21, 22, 23}, {}, {}, {200, 201}, "exit0"},
    };
    for (const RoutingCase& c : cases) {
        for (int seed = 1; seed <= 6; ++seed) {
            random->Seed(seed);
            for (FakeRoom* r : rooms) {
                RoomScript s;
                s.open = std::find(c.closed.begin(), c.closed.end(), r->Id()) == c.closed.end();
                s.busy = std::find(c.busy.begin(), c.busy.end(), r->Id()) != c.busy.end();
                s.accepts = std::find(c.refusing.begin(), c.refusing.end(), r->Id()) == c.refusing.end();
                r->Apply(s);
            }
            for (FakeWaitingRoom* w : waiting) {
                RoomScript s;
                s.accepts =
                    std::find(c.waitingRefusing.begin(), c.waitingRefusing.end(), w->Id()) == c.waitingRefusing.end();
                w->Apply(s);
            }
            Visitor* v = NewVisitor({-1, 0, 0});
            for (int id : c.visited) v->State.VisitedRooms.push_back(id);
            buildingHalls->TryAddVisitor(v);
            const std::string where = WhereIs(v);
            EXPECT_NE(c.expected.find(where.empty() ? "?" : where), std::string::npos)
                << c.name << " (seed " << seed << "): went to '" << where << "'";
            for (FakeRoom* r : rooms) {
                const bool offered = std::find(r->offered.begin(), r->offered.end(), v) != r->offered.end();
                if (!r->script.open || r->IsBusy() || c.visited.size() >= 2 ||
                    std::find(c.visited.begin(), c.visited.end(), r->Id()) != c.visited.end()) {
                    EXPECT_FALSE(offered) << c.name << ": room " << r->Id() << " was offered the visitor";
                }
            }
        }
    }
}

TEST_F(HallRouting, AVisitorOutOfTheTicketsHallStartsWithNoRoomsVisited) {
    Visitor* v = NewVisitor();
    v->State.VisitedRooms.assign({11, 12});  // from an earlier walk through the building
    for (FakeRoom* r : rooms) r->Apply({});
    ticketsRoom->Release(v);
    const std::string where = WhereIs(v);
    ASSERT_FALSE(where.empty());
    EXPECT_NE(where, "200");
    EXPECT_NE(where, "201");
    EXPECT_EQ(v->State.VisitedRooms.size(), 0u);  // the fake room does not mark it
}

TEST_F(HallRouting, AfterTwoRoomsTheVisitorTriesItsOwnHallsWaitingRoomFirst) {
    for (FakeRoom* r : rooms) r->Apply({});
    for (int seed = 1; seed <= 6; ++seed) {
        random->Seed(seed);
        for (FakeWaitingRoom* w : waiting) w->Apply({});
        Visitor* v = NewVisitor();
        v->State.VisitedRooms.assign({11, 23});
        RoomById(23)->Release(v);  // leaves a room of the second hall
        EXPECT_EQ(WhereIs(v), "201");
        EXPECT_EQ(std::count(waiting[0]->offered.begin(), waiting[0]->offered.end(), v), 0);

        // Its own hall's waiting room is full: the other one.
        Visitor* w = NewVisitor();
        w->State.VisitedRooms.assign({11, 23});
        waiting[1]->Apply({.accepts = false});
        RoomById(23)->Release(w);
        EXPECT_EQ(WhereIs(w), "200");
        ASSERT_FALSE(waiting[1]->offered.empty());
        EXPECT_GE(std::count(waiting[1]->offered.begin(), waiting[1]->offered.end(), w), 1);
        for (FakeRoom* r : rooms) EXPECT_EQ(std::count(r->offered.begin(), r->offered.end(), w), 0);
    }
}

TEST_F(HallRouting, DenialsAreReroutedAndWhomNoHallTakesLeavesByTheExit) {
    for (FakeRoom* r : rooms) r->Apply({.busy = true});
    RoomById(12)->Apply({});
    // A room that admitted the visitor cannot hold it: another room of any hall, here the only free one.
    Visitor* v = NewVisitor();
    RoomById(21)->Deny(v);
    EXPECT_EQ(WhereIs(v), "12");

    // A waiting room that cannot seat a visitor it admitted sends it out.
    Visitor* w = NewVisitor({20, 0, 0});
    waiting[0]->Deny(w);
    EXPECT_EQ(WhereIs(w), "exit1");
}

TEST_F(HallRouting, TwoExitsAtTheSameDistanceSendTheVisitorToTheEarlierOne) {
    Visitor* v = NewVisitor({0, 0, 5});
    buildingExits->AddVisitor(v);
    EXPECT_EQ(WhereIs(v), "exit0");
    Visitor* nearer = NewVisitor({9, 0, 0});
    buildingExits->AddVisitor(nearer);
    EXPECT_EQ(WhereIs(nearer), "exit1");

    // Out of the exit: the inside point hands it to the outside point, which lets it go out.
    std::vector<Visitor*> out;
    Engine::ScopedConnection<Visitor*> listening(exits[1]->VisitorLeft, [&](Visitor* x) { out.push_back(x); });
    inside[1]->Release(nearer);
    ASSERT_EQ(outside[1]->taken.size(), 1u);
    EXPECT_TRUE(out.empty());
    outside[1]->Release(nearer);
    EXPECT_EQ(out, std::vector<Visitor*>{nearer});
}

}  // namespace
}  // namespace WorldTests
