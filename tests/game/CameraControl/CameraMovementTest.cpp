// Camera moves on stepped frames: to a target keeping the camera's height and back, the touch control off until a
// return completes, a move cut short by the next, the block, and the start view.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraStartPosition.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/Camera.h"
#include "engine/World/TouchCameraController.h"
#include "support/SimulatedRun.h"

namespace {

using Game::CameraControl::CameraMovement;
using Game::CameraControl::CameraStartPosition;
using Game::CameraControl::CameraTargetPoint;

// Runs camera moves frame by frame and checks where the camera stands, its size and whether the
// touch control is on. A CameraMovement takes the camera to a target point or back to a remembered
// view; starting a move switches the touch control off, and only a return that runs to its end
// switches it on. Each move lasts 0.5 s, and the fixture steps 0.1 s a frame, so frame counts
// decide whether a check falls during or after a move. This comparison allows a small error on
// each axis, as the moves work in floats.
bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 0.01f) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

class CameraMovementTest : public TestSupport::SimulatedRunTest {
protected:
    // Frames of 0.1 s: a move of 0.5 s takes five.
    CameraMovementTest() : SimulatedRunTest({.delta = 0.1}) {
        Engine::GameObject* cameraObject = runtime.CreateObject("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        touch = cameraObject->AddComponent<Engine::TouchCameraController>();
        // Wide enough to hold both the target's size 12 and the starting size 50.
        touch->SetZoomRange(1, 100);
        camera->transform().SetPosition({-85, 100, -65});
        camera->SetOrthographicSize(50);
        mover = runtime.CreateObject("CameraMovement")->AddComponent<CameraMovement>();
        mover->SetCamera(camera);
        mover->SetTouchCamera(touch);
        target = runtime.CreateObject("Target")->AddComponent<CameraTargetPoint>();
        // Height 0 differs clearly from the camera's 100, so a move that took over the target's
        // height would show.
        target->SetPosition({10, 0, 20});
        target->SetSize(12);
    }

    Engine::Vector3 Position() const { return camera->transform().Position(); }

    Engine::Camera* camera = nullptr;
    Engine::TouchCameraController* touch = nullptr;
    CameraMovement* mover = nullptr;
    CameraTargetPoint* target = nullptr;
};

TEST_F(CameraMovementTest, MovesToATargetAtItsOwnHeightAndBackWithTheTouchControlOffMeanwhile) {
    // The touch control goes off and the view is remembered within the call itself, before any
    // frame runs; the checks below rely on that.
    mover->MoveToTarget(*target, true);
    EXPECT_FALSE(touch->Enabled());
    EXPECT_EQ(mover->RememberedSize(), 50.0f);
    EXPECT_TRUE(Near(mover->RememberedPosition(), {-85, 100, -65}));

    Frames(3);
    EXPECT_FALSE(Near(Position(), {10, 100, 20})) << "still on its way after 0.3 s";
    // Six frames in all, one more than the five the move needs, so rounding in the summed time
    // cannot leave it unfinished.
    Frames(3);
    EXPECT_TRUE(Near(Position(), {10, 100, 20})) << "the target's height 0 is not taken";
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
    EXPECT_FALSE(mover->IsMoving());

    mover->ReturnToRememberedPosition();
    Frames(3);
    EXPECT_FALSE(touch->Enabled()) << "back on only when the return completes";
    Frames(3);
    EXPECT_TRUE(Near(Position(), {-85, 100, -65}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 50.0f);
    EXPECT_TRUE(touch->Enabled());
}

TEST_F(CameraMovementTest, ASecondMoveCutsTheFirstShortAndStartsFromWhereItStood) {
    mover->MoveToTarget(*target, true);
    Frames(2);
    const Engine::Vector3 halfway = Position();
    mover->ReturnToRememberedPosition();
    EXPECT_TRUE(Near(Position(), halfway)) << "killed where it stands, not completed";
    Frames(1);
    const Engine::Vector3 afterOne = Position();
    // One frame covers only part of the way to x -85: the return neither jumps to its end nor
    // starts over from the target.
    EXPECT_LT(std::fabs(afterOne.x - halfway.x), std::fabs(-85.0f - halfway.x)) << "moving from there";
    // Four frames into the return, but 0.6 s after the first move began. A return that shared the
    // first move's clock would be finished by now; with its own it needs the fifth frame below.
    Frames(3);
    EXPECT_FALSE(Near(Position(), {-85, 100, -65})) << "0.5 s from its own start, not from the first's";
    Frames(1);
    EXPECT_TRUE(Near(Position(), {-85, 100, -65}));
    EXPECT_TRUE(touch->Enabled());

    // A return cut short by a move leaves the touch control off.
    mover->MoveToTarget(*target, true);
    mover->ReturnToRememberedPosition();
    Frames(2);
    // Cutting the return short must not count as completing it. Ten frames are twice the length of
    // a move, so nothing is left that could still switch the control on.
    mover->MoveToTarget(*target, false);
    Frames(10);
    EXPECT_FALSE(touch->Enabled());
}

TEST_F(CameraMovementTest, WhileBlockedRememberingAndReturningDoNothingButMovesStillRun) {
    mover->RememberCurrentPosition();
    // Moved away from the remembered view, so that remembering again would show as (0, 100, 0).
    camera->transform().SetPosition({0, 100, 0});
    mover->SetBlock(true);
    mover->MoveToTarget(*target, true);
    EXPECT_TRUE(Near(mover->RememberedPosition(), {-85, 100, -65})) << "nothing remembered while blocked";
    Frames(6);
    EXPECT_TRUE(Near(Position(), {10, 100, 20}));
    mover->ReturnToRememberedPosition();
    Frames(6);
    EXPECT_TRUE(Near(Position(), {10, 100, 20})) << "no return while blocked";
    EXPECT_FALSE(touch->Enabled());

    // The block only held the return back: the view remembered before it is still there and is
    // used now.
    mover->SetBlock(false);
    mover->ReturnToRememberedPosition();
    Frames(6);
    EXPECT_TRUE(Near(Position(), {-85, 100, -65}));
    EXPECT_TRUE(touch->Enabled());
}

TEST_F(CameraMovementTest, TheStartViewSetsPositionSizeAndZoomRangeAndMovesKeepItsHeight) {
    // With height 7 before the start view and 100 after it, the last check can tell which of the
    // two a move keeps.
    camera->transform().SetPosition({0, 7, 0});
    auto* start = runtime.CreateObject("Start")->AddComponent<CameraStartPosition>();
    start->SetCamera(camera);
    start->SetTouchCamera(touch);
    // No view is set on the component here, so the pose, the size and the range of 30 to 65 are
    // its own defaults; they replace the fixture's range of 1 to 100.
    start->Init();
    EXPECT_TRUE(Near(Position(), {-85, 100, -65}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 50.0f);
    EXPECT_FLOAT_EQ(touch->MinZoom(), 30.0f);
    EXPECT_FLOAT_EQ(touch->MaxZoom(), 65.0f);

    mover->MoveToTarget(*target, false);
    Frames(6);
    EXPECT_FLOAT_EQ(Position().y, 100.0f) << "the height after the start view, not the one before it";
}

}  // namespace
