// Movement along a path of points: timing from speed, easing, direction, the end event.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/World/SplineMover.h"

namespace {

using Engine::Ease;
using Engine::Vector3;

// Advances a mover in fixed frames and compares its position, facing and end count with values
// worked out by hand. StartMoving puts the mover on the first point of the run at once, and
// stepping the runtime then carries it along. The fixture's path is 20 m long at 5 m/s, so a full
// run takes 4 s or 32 frames. A handler added in SetUp counts the end events in ended.
constexpr float kDt = 0.125f;  // exact in binary, so times add up exactly

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class SplineMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        mover = runtime.CreateObject("Bus")->AddComponent<Engine::SplineMover>();
        // 10 m along +x, then 10 m along +z: 4 s at 5 m/s.
        mover->SetPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
        mover->SetSpeed(5);
        mover->MoveEnded.Add([this] { ++ended; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kDt);
    }
    Vector3 Position() const { return mover->transform().Position(); }

    Engine::Runtime runtime;
    Engine::SplineMover* mover = nullptr;
    int ended = 0;
};

TEST_F(SplineMoverTest, RunsThePathAtItsSpeedAndRaisesTheEndOnce) {
    mover->StartMoving();
    ExpectNear(Position(), {0, 0, 0});
    Frames(8);  // 1 s
    ExpectNear(Position(), {5, 0, 0});
    EXPECT_NEAR(mover->transform().Forward().x, 1, 1e-4f);
    // With the first 8 frames this makes 3 s, or 15 m: the whole first leg and 5 m of the second.
    Frames(16);  // 3 s
    ExpectNear(Position(), {10, 0, 5});
    EXPECT_NEAR(mover->transform().Forward().z, 1, 1e-4f);
    EXPECT_EQ(ended, 0);
    Frames(8);  // 4 s
    EXPECT_EQ(ended, 1);
    // Compared exactly, because a finished run must rest on the last point itself and not just
    // near it.
    EXPECT_EQ(Position(), (Vector3{10, 0, 10}));
    EXPECT_FALSE(mover->IsMoving());
    Frames(8);
    EXPECT_EQ(ended, 1);
}

TEST_F(SplineMoverTest, EasingShapesWhereItIsHalfwayThroughTheTime) {
    struct Case {
        Ease ease;
        Vector3 atHalfTime;  // eased progress of 0.5 over 20 m
    };
    // Eased progress times 20 m gives the place on the path: InQuad reaches 0.25 * 20 = 5 m, and
    // OutQuad 0.75 * 20 = 15 m, which is 5 m past the corner.
    const Case cases[] = {
        {Ease::Linear, {10, 0, 0}},    // 0.5
        {Ease::InQuad, {5, 0, 0}},     // 0.25
        {Ease::OutQuad, {10, 0, 5}},   // 0.75
        {Ease::InOutQuad, {10, 0, 0}}, // 0.5
    };
    for (const Case& c : cases) {
        mover->SetEasing(c.ease);
        mover->StartMoving();
        Frames(16);  // 2 s of 4
        ExpectNear(Position(), c.atHalfTime);
        // Completes the run, so the next easing starts from rest and each case adds one end event.
        Frames(16);
    }
    EXPECT_EQ(ended, 4);
}

TEST_F(SplineMoverTest, BackwardsRunsFromTheLastPointToTheFirst) {
    mover->SetBackwards(true);
    mover->StartMoving();
    ExpectNear(Position(), {10, 0, 10});
    Frames(8);
    ExpectNear(Position(), {10, 0, 5});
    // The mover faces the way it travels, so running backwards turns it round.
    EXPECT_NEAR(mover->transform().Forward().z, -1, 1e-4f);
    Frames(24);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST_F(SplineMoverTest, AHandlerMayStartTheNextRunFromTheEndEvent) {
    mover->MoveEnded.Add([this] {
        // The counting handler was added first, so ended is already 1 here after the first run.
        // The condition also keeps the second end from starting a third run.
        if (ended == 1) {
            mover->SetBackwards(true);
            mover->StartMoving();
        }
    });
    mover->StartMoving();
    Frames(32);
    EXPECT_EQ(ended, 1);
    // The run started inside the event must survive it, so the mover cannot clear its moving state
    // after the handlers return.
    EXPECT_TRUE(mover->IsMoving());
    Frames(32);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST_F(SplineMoverTest, BadRunsAreRefusedAndAPointPathEndsAtTheNextUpdate) {
    mover->SetSpeed(0);
    // Setting a zero speed is accepted; the refusal comes when the run is started.
    EXPECT_THROW(mover->StartMoving(), std::invalid_argument);
    mover->SetSpeed(5);
    mover->SetPath({});
    EXPECT_THROW(mover->StartMoving(), std::invalid_argument);
    mover->SetPath({{3, 0, 3}});
    mover->StartMoving();
    // The path has no length, yet its end is not raised from inside StartMoving.
    EXPECT_EQ(ended, 0);
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Position(), (Vector3{3, 0, 3}));
}

TEST_F(SplineMoverTest, StoppingEndsTheRunWithoutTheEvent) {
    mover->StartMoving();
    Frames(8);
    mover->StopMoving();
    const Vector3 at = Position();
    // Only 24 frames of the run were left, so 40 would have finished it had it still been going.
    Frames(40);
    EXPECT_EQ(Position(), at);
    EXPECT_EQ(ended, 0);
}

}  // namespace
