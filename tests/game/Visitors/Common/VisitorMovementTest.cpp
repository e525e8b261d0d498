// A visitor's walk over the navigation agent: Moved and Stopped around each arrival, only the last destination
// counted, no Stopped for a destination it cannot reach, turns, teleports, and the speed each visitor draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/World/Animator.h"
#include "game/Support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;

// What one visitor's movement raised, with the frame of each.
struct Events {
    // Create it before the call under test, or early events go unrecorded. The handlers capture
    // this, so the object has to stay where it was built and must not be copied or moved.
    explicit Events(TestSupport::World& world, Visitor* visitor) : world(world) {
        VisitorMovement& m = *visitor->Movement();
        moved = m.Moved.Connect([this](Visitor* v) {
            EXPECT_NE(v, nullptr);
            movedAt.push_back(Frame());
        });
        stopped = m.Stopped.Connect([this](Visitor* v) {
            stoppedAt.push_back(Frame());
            // The place is taken as the event is raised, so later movement cannot change what the
            // test compares.
            stoppedWhere.push_back(v->transform().Position());
        });
        turned = m.ActionCompleted.Connect([this](Visitor*) { turnedAt.push_back(Frame()); });
    }
    std::int64_t Frame() const { return Engine::Time::FrameCount(); }

    TestSupport::World& world;
    std::vector<std::int64_t> movedAt, stoppedAt, turnedAt;
    std::vector<Vector3> stoppedWhere;
    // Declared after the lists, so the connections are destroyed first and no handler can write
    // into a list that is already gone.
    Engine::ScopedConnection<Visitor*> moved, stopped, turned;
};

class VisitorMovementTest : public TestSupport::WorldTest {};

TEST_F(VisitorMovementTest, WalksToThePointRaisingMovedThenStoppedOnceThere) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Events events(*this, visitor);
    auto* animator = visitor->Movement()->AnimatorComponent();
    visitor->Movement()->Move(Vector3{6, 0, 0});
    // StepUntil gives a negative number when the condition does not come true within the frames
    // allowed, so the assertion doubles as a time limit.
    ASSERT_GE(StepUntil([&] { return !events.movedAt.empty(); }, 10), 0);
    EXPECT_TRUE(animator->GetBool("IsWalk"));
    EXPECT_TRUE(visitor->Movement()->IsWalking());
    ASSERT_GE(StepUntil([&] { return !events.stoppedAt.empty(); }, 600), 0);
    // Half a second more at 60 frames a second, so a second Stopped for the same arrival would
    // spoil the count of one.
    StepFrames(30);
    ASSERT_EQ(events.stoppedAt.size(), 1u);
    EXPECT_NEAR(events.stoppedWhere[0].x, 6, 0.01f);
    EXPECT_NEAR(events.stoppedWhere[0].z, 0, 0.01f);
    EXPECT_FALSE(animator->GetBool("IsWalk"));
    EXPECT_TRUE(visitor->Movement()->Agent()->isStopped());
    EXPECT_FALSE(visitor->Movement()->IsWalking());
}

// With no distance to cover, the walk could end inside Move itself. If Move is called on frame N,
// Stopped may come on N + 2 or later, and Moved no later than Stopped, though both may share a
// frame.
TEST_F(VisitorMovementTest, AVisitorOnItsDestinationStillRaisesMovedAndThenStoppedTwoFramesOnAtTheEarliest) {
    Visitor* visitor = MakeVisitor({2, 0, 3});
    Events events(*this, visitor);
    const std::int64_t start = Engine::Time::FrameCount();
    visitor->Movement()->Move(Vector3{2, 0, 3});
    ASSERT_GE(StepUntil([&] { return !events.stoppedAt.empty(); }, 20), 0);
    ASSERT_EQ(events.movedAt.size(), 1u);
    EXPECT_LE(events.movedAt[0], events.stoppedAt[0]);
    EXPECT_GE(events.stoppedAt[0] - start, 2);
}

TEST_F(VisitorMovementTest, ASecondMoveReplacesTheFirstSoOnlyTheLastDestinationIsReported) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Events events(*this, visitor);
    visitor->Movement()->Move(Vector3{1, 0, 0});
    StepFrames(5);
    visitor->Movement()->Move(Vector3{-5, 0, 4});
    // Ten seconds, enough to finish the second walk. Had the first destination still counted,
    // there would be two entries, or one near x 1.
    StepFrames(60 * 10);
    ASSERT_EQ(events.stoppedAt.size(), 1u);
    EXPECT_NEAR(events.stoppedWhere[0].x, -5, 0.01f);
    EXPECT_NEAR(events.stoppedWhere[0].z, 4, 0.01f);
}

TEST_F(VisitorMovementTest, ADestinationItCannotReachNeverRaisesStopped) {
    // Two floors with a gap between them: a point on the far one gives a partial path, a point off every floor an
    // invalid one.
    navigation.Build({Engine::NavFloorShape{{-10, 0, 0}, {20, 20}, 0}, Engine::NavFloorShape{{15, 0, 0}, {6, 6}, 0}},
                     {});
    // The first floor spans x from -20 to 0 and the second from 12 to 18, so 15 lies beyond a gap
    // of 12 units, while (80, 80) is on neither floor.
    const Vector3 targets[] = {{15, 0, 0}, {80, 0, 80}};
    for (const Vector3& target : targets) {
        Visitor* visitor = MakeVisitor({-10, 0, 0});
        Events events(*this, visitor);
        visitor->Movement()->Move(target);
        StepFrames(60 * 20);
        EXPECT_TRUE(events.stoppedAt.empty()) << "target x " << target.x;
        // An unreachable destination does not end the walk by itself: code that waits for Stopped
        // waits until it gives another destination or calls Stop.
        EXPECT_TRUE(visitor->Movement()->IsWalking()) << "still waiting, ready for another destination";
        // Given a reachable destination, it arrives and is told so once.
        visitor->Movement()->Move(Vector3{-12, 0, 2});
        StepFrames(60 * 15);
        // The count covers both moves, so it also shows that the abandoned destination is not
        // reported late.
        EXPECT_EQ(events.stoppedAt.size(), 1u) << "target x " << target.x;
    }
}

TEST_F(VisitorMovementTest, StopEndsTheWalkWithoutStopped) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Events events(*this, visitor);
    visitor->Movement()->Move(Vector3{10, 0, 0});
    StepFrames(20);
    visitor->Movement()->Stop();
    // Read straight after Stop and compared eight seconds later, which catches both a sliding
    // agent and a walk that resumes. That x is still below 10 shows the walk was cut short, not
    // finished.
    const Vector3 at = visitor->transform().Position();
    StepFrames(60 * 8);
    EXPECT_TRUE(events.stoppedAt.empty());
    EXPECT_LT(at.x, 10);
    EXPECT_NEAR(visitor->transform().Position().x, at.x, 1e-4f) << "it stands where it was stopped";
}

TEST_F(VisitorMovementTest, ATurnTakesHalfASecondAndAStoppedTurnRaisesNothing) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Events events(*this, visitor);
    const Engine::Quaternion target = Engine::Quaternion::Euler({0, 90, 0});
    visitor->Movement()->Rotate(target);
    // At 60 frames a second, 27 frames are 0.45 s, just short of the turn's end, and the 6 after
    // them make 0.55 s, just past it.
    StepFrames(27);
    EXPECT_TRUE(events.turnedAt.empty());
    StepFrames(6);
    ASSERT_EQ(events.turnedAt.size(), 1u);
    EXPECT_NEAR(visitor->transform().Forward().x, 1, 1e-3f);

    visitor->Movement()->Rotate(Engine::Quaternion::Euler({0, 180, 0}));
    // Half of the turn's time. From 90 to 180 degrees an even pace would give about 135; the
    // limits of 95 and 175 ask only that the turn has begun and not ended, whatever its pace.
    StepFrames(15);
    visitor->Movement()->Stop();
    const float yaw = visitor->transform().EulerAngles().y;
    StepFrames(60);
    // The one entry is from the first turn; the stopped one adds nothing even a second later.
    EXPECT_EQ(events.turnedAt.size(), 1u);
    EXPECT_GT(yaw, 95);
    EXPECT_LT(yaw, 175);
    EXPECT_NEAR(visitor->transform().EulerAngles().y, yaw, 1e-3f) << "left at the angle reached";
}

TEST_F(VisitorMovementTest, TeleportPlacesTheVisitorOnThePointWithTheAgentAsAsked) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Engine::Transform* seat = MakePoint("Seat", {4, 0, -3}, 270);
    // The flag decides whether the agent is on after the teleport. The point's rotation is taken
    // as well as its position: a yaw of 270 makes the visitor face -X.
    visitor->Movement()->SetPosition(*seat, false);
    EXPECT_NEAR(visitor->transform().Position().x, 4, 1e-4f);
    EXPECT_NEAR(visitor->transform().Position().z, -3, 1e-4f);
    EXPECT_NEAR(visitor->transform().Forward().x, -1, 1e-3f);
    EXPECT_FALSE(visitor->Movement()->Agent()->Enabled());
    visitor->Movement()->SetPosition(*seat, true);
    EXPECT_TRUE(visitor->Movement()->Agent()->Enabled());

    // A walk switches a switched-off agent back on.
    visitor->Movement()->SetPosition(*seat, false);
    // Connected after the teleports, so the single Stopped expected below belongs to the walk of 3
    // units from the seat.
    Events events(*this, visitor);
    visitor->Movement()->Move(Vector3{4, 0, 0});
    EXPECT_TRUE(visitor->Movement()->Agent()->Enabled());
    StepFrames(60 * 5);
    EXPECT_EQ(events.stoppedAt.size(), 1u);
}

// The draw reaches 1 either side of the base and is then held at the minimum: 3 gives 2 to 4,
// while 0.3 would give -0.7 to 1.3 and so has its low end raised.
TEST_F(VisitorMovementTest, EachVisitorDrawsItsSpeedOnceNearTheTemplatesAndNeverBelowTheFloor) {
    struct Case {
        float base;
        float low, high;
    };
    const Case cases[] = {
        {3.0f, 2.0f, 4.0f},
        {1.0f, VisitorMovement::MinimumSpeed, 2.0f},  // the draw reaches 0
        {0.3f, VisitorMovement::MinimumSpeed, 1.3f},  // below 0 without the floor
        {0.0f, VisitorMovement::MinimumSpeed, 1.0f},
    };
    for (const Case& c : cases) {
        // Both start far outside every range in the table, so the first speed drawn replaces them.
        float lowest = 100, highest = -100;
        for (int i = 0; i < 40; ++i) {
            Visitor* visitor = MakeVisitor({0, 0, 0}, {.speed = c.base});
            const float speed = visitor->Movement()->Agent()->speed();
            lowest = std::min(lowest, speed);
            highest = std::max(highest, speed);
            EXPECT_GE(speed, c.low) << "base " << c.base;
            EXPECT_LE(speed, c.high) << "base " << c.base;
        }
        // The limits alone would also pass if every visitor simply had the same speed; this check
        // requires a real draw.
        EXPECT_LT(lowest, highest) << "speeds differ from visitor to visitor, base " << c.base;
    }
}

TEST_F(VisitorMovementTest, APooledVisitorKeepsItsSpeedAndStateAndDestroyReturnsItWithItsRoomsForgotten) {
    AddVisitorTemplate("commuter", {.id = 4});
    Visitor* visitor = SpawnVisitor("commuter", {0, 0, 0});
    EXPECT_EQ(visitor->Id(), 4);
    const float speed = visitor->Movement()->Agent()->speed();
    visitor->State.VisitedRooms.push_back(101);
    // The 1 is what Current() returns after Destroy: the visited rooms are cleared on the way back
    // to the pool, but this counter is not.
    visitor->State.RoomContentPoints.SetCountVisitsTarget(3, 1);
    Events events(*this, visitor);
    visitor->Movement()->Move(Vector3{8, 0, 0});
    StepFrames(10);

    // Called in the middle of a walk, so the return to the pool also has to end the movement, or
    // Stopped could reach listeners of a visitor no longer in use.
    visitor->Destroy();
    EXPECT_FALSE(visitor->gameObject().ActiveSelf());
    EXPECT_EQ(Pool().FreeCount("commuter"), 1);
    EXPECT_TRUE(visitor->State.VisitedRooms.empty());
    EXPECT_EQ(visitor->State.RoomContentPoints.Current(), 1) << "the place counter is kept";
    StepFrames(60 * 6);
    EXPECT_TRUE(events.stoppedAt.empty()) << "a destroyed visitor's walk is over";

    Visitor* again = SpawnVisitor("commuter", {1, 0, 1});
    // The pool hands back the very same object, so the equal speed below means that spawning does
    // not draw again.
    EXPECT_EQ(again, visitor);
    EXPECT_EQ(again->Movement()->Agent()->speed(), speed);

    // A visitor no pool made has nowhere to go back to: it is destroyed.
    Engine::Ref<Visitor> loose(MakeVisitor({0, 0, 0}));
    // Held by a Ref because it turns false once its object is dead, which a plain pointer could
    // not show.
    loose->Destroy();
    EXPECT_FALSE(loose) << "dead at once";
    // One more frame lets the engine finish with the destroyed object while the test is still
    // running.
    StepFrames(1);
}

}  // namespace
