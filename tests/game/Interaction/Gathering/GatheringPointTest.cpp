// Gathering points: walk, turn, release while still busy; a take-out cuts the turn short with no release. The
// plain point releases on arrival and through its take-out.
#include "Game/Interaction/Gathering/GatheringPoint.h"

#include <gtest/gtest.h>

#include "Game/Interaction/Gathering/Point.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::GatheringPoint;
using Game::Interaction::Gathering::Point;
using Game::Visitors::Common::Visitor;

class GatheringPointTest : public PlaceWorldTest {};

// The order is the point of this test: busy, left, free. A handler of the release still sees a
// busy point, so it cannot put a visitor straight back into it.
TEST_F(GatheringPointTest, WalksTurnsAndReleasesWhileStillBusy) {
    auto* point = Make<GatheringPoint>("Seat", {4, 0, 0}, {}, 90);
    EventLog log;
    point->BusyChanged().Add([&](bool busy) { log.Add(busy ? "busy" : "free"); });
    bool busyOnRelease = false;
    point->VisitorLeft().Add([&](Visitor*) {
        busyOnRelease = point->IsBusy();
        log.Add("left");
    });
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Visitor* other = MakeVisitor({0, 0, 2});

    EXPECT_TRUE(point->TryAddVisitor(visitor));
    // The refusal must also be silent; a second "busy" line would break the log comparison below.
    EXPECT_FALSE(point->TryAddVisitor(other));
    ASSERT_GE(StepUntil([&] { return log.Count("left") == 1; }, 600), 0);

    EXPECT_TRUE(busyOnRelease);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"busy", "left", "free"}));
    EXPECT_TRUE(Near(visitor->transform().Position(), {4, 0, 0}, 0.2f));
    EXPECT_LT(AngleBetween(visitor->transform().Rotation(), point->transform().Rotation()), 1.0f);
    EXPECT_EQ(point->Visitor(), nullptr);
}

TEST_F(GatheringPointTest, TakingTheVisitorOutDuringTheTurnCutsItShort) {
    auto* point = Make<GatheringPoint>("Seat", {3, 0, 0}, {}, 180);
    int releases = 0;
    point->VisitorLeft().Add([&](Visitor*) { ++releases; });
    Visitor* visitor = MakeVisitor({0, 0, 0});
    bool arrived = false;
    // The stop marks the end of the walk, and the turn follows it. Waiting for this puts the
    // take-out inside the turn and not on the way.
    visitor->Movement()->Stopped.Add([&](Visitor*) { arrived = true; });
    point->TryAddVisitor(visitor);
    ASSERT_GE(StepUntil([&] { return arrived; }, 600), 0);
    Wait(0.2);  // part of the half-second turn

    Visitor* taken = nullptr;
    EXPECT_TRUE(point->TryGetVisitor(taken));
    EXPECT_EQ(taken, visitor);
    EXPECT_FALSE(point->IsBusy());
    // Taken right after the take-out. The second that follows is longer than the rest of the turn,
    // so a turn still running would show as a changed rotation.
    const Engine::Quaternion reached = visitor->transform().Rotation();
    Wait(1.0);
    EXPECT_EQ(releases, 0);
    EXPECT_LT(AngleBetween(visitor->transform().Rotation(), reached), 0.01f);
    // Proves the turn was really cut short; had it finished before the take-out, the visitor would
    // already face the way the point does.
    EXPECT_GT(AngleBetween(visitor->transform().Rotation(), point->transform().Rotation()), 1.0f);
    // A second take-out finds nobody, returns false and clears the argument, which still held the
    // visitor.
    EXPECT_FALSE(point->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
}

// Three ways to end a visit: arrival and take-out both announce the visitor, while Clear() frees
// the point without a word.
TEST_F(GatheringPointTest, PlainPointReleasesOnArrivalAndOnTakeOut) {
    auto* point = Make<Point>("Spot", {3, 0, 0});
    std::vector<Visitor*> released;
    point->VisitorLeft().Add([&](Visitor* v) { released.push_back(v); });
    Visitor* first = MakeVisitor({0, 0, 0});
    point->TryAddVisitor(first);
    ASSERT_GE(StepUntil([&] { return released.size() == 1; }, 600), 0);
    EXPECT_FALSE(point->IsBusy());

    Visitor* second = MakeVisitor({-6, 0, 0});
    point->TryAddVisitor(second);
    // Ten frames are too few for the nine units to the spot, so the second release comes from the
    // take-out and not from an arrival.
    StepFrames(10);
    Visitor* taken = nullptr;
    EXPECT_TRUE(point->TryGetVisitor(taken));
    EXPECT_EQ(taken, second);
    EXPECT_EQ(released, (std::vector<Visitor*>{first, second}));

    Visitor* third = MakeVisitor({-6, 0, 2});
    point->TryAddVisitor(third);
    point->Clear();
    // Gives a walk that outlived Clear() time to raise a late release; the list must stay at two.
    Wait(4.0);
    EXPECT_EQ(released.size(), 2u);
    EXPECT_FALSE(point->IsBusy());
}

}  // namespace
}  // namespace PlaceTests
