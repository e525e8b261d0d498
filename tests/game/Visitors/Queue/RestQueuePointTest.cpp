// Seated queue places: the walk to the entry spot, the seat, the exit spot, a refusal when the entry spot is
// taken, and a shared entry spot heard only by the place whose visitor it is.
#include "Game/Visitors/Queue/RestQueuePoint.h"

#include <gtest/gtest.h>

#include "Game/Interaction/Gathering/GatheringPoint.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/Queue/VisitorQueue.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::GatheringPoint;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Queue::RestQueuePoint;
using Game::Visitors::Queue::VisitorQueue;
using Game::Visitors::Queue::VisitorQueuePoint;

// Simulates visitors using seats that each have an entry spot, a rest point and an exit point.
// Tests build places with Seat, then either add a visitor, which walks over stepped frames until
// Reached fires, or load one, which is seated within the call. Position, the navigation agent and
// the busy flags are then compared. Places stand alone or are put in a VisitorQueue, where the
// order of the points vector decides who is the head.
class RestQueuePointTest : public PlaceWorldTest {
protected:
    // A seat at x with its own entry spot in front (or the given one) and an exit spot beside it.
    RestQueuePoint* Seat(const std::string& name, float x, GatheringPoint* entry = nullptr) {
        if (!entry) entry = Make<GatheringPoint>(name + "Entry", {x, 0, 1});
        Engine::Transform* seat = MakePoint(name + "Seat", {x, 0.5f, 2});
        Engine::Transform* exit = MakePoint(name + "Exit", {x + 0.7f, 0, 1});
        // The callback captures entry, seat and exit by reference, so it has to run before Seat
        // returns.
        return Make<RestQueuePoint>(name, {x, 0, 1}, [&](RestQueuePoint& p) {
            p.SetInputPoint(entry);
            p.SetRestPoint(seat);
            p.SetOutputPoint(exit);
        });
    }
    // The agent is off while a visitor sits and on again once it has been let out.
    static bool AgentOn(Visitor* v) { return v->Movement()->Agent()->Enabled(); }
};

TEST_F(RestQueuePointTest, WalksToTheEntrySitsDownAndLeavesByTheExit) {
    RestQueuePoint* place = Seat("Bench", 3);
    int reached = 0;
    place->Reached.Add([&] { ++reached; });
    Visitor* visitor = MakeVisitor({-4, 0, 0});
    EXPECT_TRUE(place->TryAddVisitor(visitor));
    EXPECT_TRUE(place->IsBusy());
    // Asserted rather than expected, because the checks below mean nothing if the visitor never
    // got to its seat.
    ASSERT_GE(StepUntil([&] { return reached == 1; }, 900), 0);
    EXPECT_TRUE(Near(visitor->transform().Position(), place->RestPoint()->Position(), 0.01f));
    EXPECT_FALSE(AgentOn(visitor));
    // The entry spot is held for the walk and given back on sitting down, which is what lets two
    // places share one.
    EXPECT_FALSE(place->InputPoint()->IsBusy());

    // No frame is stepped between this call and the checks, so the move to the exit and the
    // agent's return happen inside ToFree.
    EXPECT_EQ(place->ToFree(), visitor);
    EXPECT_FALSE(place->IsBusy());
    EXPECT_TRUE(Near(visitor->transform().Position(), place->OutputPoint()->Position(), 0.01f));
    EXPECT_TRUE(AgentOn(visitor));
}

TEST_F(RestQueuePointTest, ALoadedVisitorIsSeatedAndReachedAtOnce) {
    RestQueuePoint* place = Seat("Bench", 3);
    int reached = 0;
    place->Reached.Add([&] { ++reached; });
    Visitor* visitor = MakeVisitor({-4, 0, 0});
    EXPECT_TRUE(place->TryLoadVisitor(visitor));
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(Near(visitor->transform().Position(), place->RestPoint()->Position(), 0.01f));
    EXPECT_FALSE(AgentOn(visitor));
    // The place is already occupied, so a second load is refused.
    EXPECT_FALSE(place->TryLoadVisitor(MakeVisitor({0, 0, 5})));
}

TEST_F(RestQueuePointTest, MovingUpBeforeTheEntrySpotFreesItWithNoLaterEvent) {
    RestQueuePoint* head = Seat("Head", 0);
    RestQueuePoint* second = Seat("Second", 4);
    std::vector<VisitorQueuePoint*> points{head, second};
    auto* queue = Make<VisitorQueue>("Queue", {0, 0, 0}, [&](VisitorQueue& q) { q.SetPoints(points); });
    int secondReached = 0;
    second->Reached.Add([&] { ++secondReached; });
    Visitor* first = MakeVisitor({-2, 0, 0});
    Visitor* next = MakeVisitor({20, 0, 0});
    // The loaded visitor fills the head at once, which leaves the second place for the next one.
    queue->TryLoadVisitor(first);
    queue->TryAddVisitor(next);
    // Twenty frames are too few to walk from x = 20 to the entry at x = 4, so the visitor is
    // caught on its way with that entry still reserved.
    StepFrames(20);
    ASSERT_TRUE(second->InputPoint()->IsBusy());

    // One call lets the head go and gives its place to the walker, whose claim on the second entry
    // must be dropped with it.
    queue->ToFree();
    EXPECT_FALSE(second->InputPoint()->IsBusy());
    EXPECT_EQ(head->Visitor(), next);
    // Long enough to finish the walk to the head and to bring out a late Reached from the
    // abandoned place.
    Wait(8.0);
    EXPECT_EQ(secondReached, 0);
    EXPECT_FALSE(second->IsBusy());
    EXPECT_TRUE(Near(next->transform().Position(), head->RestPoint()->Position(), 0.01f));
}

TEST_F(RestQueuePointTest, RefusesWhenItsEntrySpotRefuses) {
    auto* sharedEntry = Make<GatheringPoint>("SharedEntry", {2, 0, 1});
    RestQueuePoint* a = Seat("A", 2, sharedEntry);
    RestQueuePoint* b = Seat("B", 3, sharedEntry);
    std::vector<VisitorQueuePoint*> points{a, b};
    auto* queue = Make<VisitorQueue>("Queue", {0, 0, 0}, [&](VisitorQueue& q) { q.SetPoints(points); });
    // No frame is stepped after this, so the first visitor is still walking and holds the shared
    // entry when the second one asks.
    EXPECT_TRUE(queue->TryAddVisitor(MakeVisitor({-5, 0, 0})));
    // Counting changes catches a place that turns busy and then free again within the call, which
    // IsBusy alone would miss.
    int busyChanges = 0;
    b->BusyChanged().Add([&](bool) { ++busyChanges; });

    Visitor* refused = MakeVisitor({-5, 0, 3});
    EXPECT_FALSE(queue->TryAddVisitor(refused));
    EXPECT_EQ(queue->VisitorCount(), 1);
    EXPECT_FALSE(b->IsBusy());
    EXPECT_EQ(b->Visitor(), nullptr);
    EXPECT_EQ(busyChanges, 0);
}

TEST_F(RestQueuePointTest, ASharedEntrySpotSeatsOnlyTheVisitorOfThePlaceItWalkedFor) {
    auto* sharedEntry = Make<GatheringPoint>("SharedEntry", {2, 0, 1});
    RestQueuePoint* a = Seat("A", 2, sharedEntry);
    RestQueuePoint* b = Seat("B", 3, sharedEntry);
    int aReached = 0, bReached = 0;
    a->Reached.Add([&] { ++aReached; });
    b->Reached.Add([&] { ++bReached; });
    Visitor* seated = MakeVisitor({-3, 0, 0});
    ASSERT_TRUE(a->TryAddVisitor(seated));
    // Waiting until the first visitor sits frees the shared entry, without which the next add
    // would be refused.
    ASSERT_GE(StepUntil([&] { return aReached == 1; }, 900), 0);

    Visitor* walker = MakeVisitor({-3, 0, 3});
    ASSERT_TRUE(b->TryAddVisitor(walker));
    ASSERT_GE(StepUntil([&] { return bReached == 1; }, 900), 0);
    // The extra second gives a repeated Reached on the first place time to show up.
    Wait(1.0);
    EXPECT_EQ(aReached, 1);
    EXPECT_TRUE(Near(seated->transform().Position(), a->RestPoint()->Position(), 0.01f));
    EXPECT_TRUE(Near(walker->transform().Position(), b->RestPoint()->Position(), 0.01f));
}

}  // namespace
}  // namespace PlaceTests
