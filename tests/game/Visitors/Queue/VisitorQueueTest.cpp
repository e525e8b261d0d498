// The visitor queue: first free place, Reached from the head, release of the head and closing up, refusals.
#include "Game/Visitors/Queue/VisitorQueue.h"

#include <gtest/gtest.h>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/Queue/VisitorQueuePoint.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Visitors::Common::Visitor;
using Game::Visitors::Queue::VisitorQueue;
using Game::Visitors::Queue::VisitorQueuePoint;

// Runs a row of standing places through joining, arriving, leaving and refusal. Build creates the
// places and the queue and turns the queue's events into lines of a shared log, so tests can
// compare which events came and in what order. Tests clear the log before the step they examine.
// Places are assigned as soon as a visitor is added, while Reached waits until the head visitor
// has arrived.
class VisitorQueueTest : public PlaceWorldTest {
protected:
    // Places 0, 1, 2 along +x from the desk at the origin, every visitor facing the desk.
    void Build(int places) {
        // Place i stands at x = 2 + 1.5 * i, so three places are at 2, 3.5 and 5. The loop appends
        // to points, so Build is meant to run once per test.
        for (int i = 0; i < places; ++i)
            points.push_back(Make<VisitorQueuePoint>("Queue" + std::to_string(i), {2.0f + 1.5f * i, 0, 0}, {}, 270));
        queue = Make<VisitorQueue>("Queue", {0, 0, 0}, [this](VisitorQueue& q) { q.SetPoints(points); });
        queue->Reached.Add([this] { log.Add("reached"); });
        queue->VisitorCountValueChanged.Add([this](int n) { log.Add("count " + std::to_string(n)); });
        queue->VisitorLeft.Add([this](Visitor* v) {
            log.Add("left");
            leftVisitors.push_back(v);
        });
    }
    // The tolerance of 0.2 is far below the spacing of 1.5, so a visitor cannot pass for standing
    // on a neighbouring place.
    bool Standing(Visitor* v, int place) const {
        return Near(v->transform().Position(), points[static_cast<std::size_t>(place)]->transform().Position(), 0.2f);
    }

    std::vector<VisitorQueuePoint*> points;
    VisitorQueue* queue = nullptr;
    std::vector<Visitor*> leftVisitors;
    EventLog log;
};

TEST_F(VisitorQueueTest, ClosesUpAsTheHeadLeaves) {
    Build(3);
    Visitor* first = MakeVisitor({10, 0, 4});
    Visitor* second = MakeVisitor({12, 0, 4});
    Visitor* third = MakeVisitor({14, 0, 4});
    for (Visitor* v : {first, second, third}) EXPECT_TRUE(queue->TryAddVisitor(v));
    EXPECT_EQ(queue->VisitorCount(), 3);
    EXPECT_EQ(queue->GetFreePointCount(), 0);
    ASSERT_GE(StepUntil([&] { return log.Count("reached") == 1; }, 900), 0);
    // The first Reached tells only about the head; the others need this time to get to their own
    // places.
    Wait(3.0);
    ASSERT_TRUE(Standing(first, 0) && Standing(second, 1) && Standing(third, 2));
    // Only the head's arrival is reported.
    EXPECT_EQ(log.Count("reached"), 1);

    // Drops the lines from joining, so the comparison below sees just what ToFree raises.
    log.lines.clear();
    queue->ToFree();
    // The count is already lowered when the leaving visitor is announced.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"count 2", "left"}));
    EXPECT_EQ(leftVisitors, (std::vector<Visitor*>{first}));
    // Places are handed over inside ToFree, before anyone has taken a step.
    EXPECT_EQ(points[0]->Visitor(), second);
    EXPECT_EQ(points[1]->Visitor(), third);
    EXPECT_FALSE(points[2]->IsBusy());
    EXPECT_TRUE(queue->IsFree());

    // The log was cleared, so this one line is the second visitor arriving at the head.
    ASSERT_GE(StepUntil([&] { return log.Count("reached") == 1; }, 600), 0);
    EXPECT_TRUE(Standing(second, 0));
    Wait(2.0);
    EXPECT_TRUE(Standing(third, 1));
    EXPECT_LT(AngleBetween(second->transform().Rotation(), points[0]->transform().Rotation()), 1.0f);
    EXPECT_EQ(queue->VisitorCount(), 2);
}

TEST_F(VisitorQueueTest, AFullQueueRefusesAddAndLoadWithoutEvents) {
    Build(2);
    // Adding takes a place without waiting for arrival, so two adds fill two places with no frame
    // stepped.
    queue->TryAddVisitor(MakeVisitor({5, 0, 3}));
    queue->TryAddVisitor(MakeVisitor({6, 0, 3}));
    EXPECT_FALSE(queue->IsFree());
    log.lines.clear();

    Visitor* late = MakeVisitor({7, 0, 3});
    EXPECT_FALSE(queue->TryAddVisitor(late));
    EXPECT_FALSE(queue->TryLoadVisitor(late));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(queue->VisitorCount(), 2);
}

TEST_F(VisitorQueueTest, FreeingAnEmptyQueueRaisesNothing) {
    Build(2);
    // With no visitor to release, neither a count change nor a leaving event may appear.
    queue->ToFree();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(queue->VisitorCount(), 0);
}

TEST_F(VisitorQueueTest, ALoadedVisitorStandsOnItsPlaceTurnsAndIsReached) {
    Build(2);
    Visitor* visitor = MakeVisitor({9, 0, 9});
    EXPECT_TRUE(queue->TryLoadVisitor(visitor));
    EXPECT_TRUE(Standing(visitor, 0));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"count 1"}));
    // Loading places the visitor at once but does not raise Reached within the call; the result of
    // at least 2 shows that the turn takes some frames first.
    ASSERT_GE(StepUntil([&] { return log.Count("reached") == 1; }, 120), 2);
    EXPECT_TRUE(Standing(visitor, 0));
}

TEST_F(VisitorQueueTest, AVisitorFreedBeforeArrivingReportsNothingLater) {
    Build(1);
    Visitor* visitor = MakeVisitor({10, 0, 0});
    queue->TryAddVisitor(visitor);
    // Ten frames leave the visitor still on its way when it is released.
    StepFrames(10);
    queue->ToFree();
    EXPECT_EQ(leftVisitors, (std::vector<Visitor*>{visitor}));
    // Removes the count and leaving lines, so a Reached from the cancelled walk would be the only
    // thing left to find.
    log.lines.clear();
    Wait(5.0);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace PlaceTests
