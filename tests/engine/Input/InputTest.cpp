// Frame input state from a scripted source: presses, touch phases, keys.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Input/Input.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;

// Scripted events go into a QueuedInputSource, and each runtime step turns them into the state
// that Input's static queries report for that frame. The tests queue events, call Frame, then
// check that down and up last a single frame while held state persists. Because Input is static,
// the fixture detaches the source and resets it after each test.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::SetSource(source); }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
    }
    void Frame() { runtime.Step(1.0f / 60); }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
};

TEST_F(InputTest, ADownAndUpArrivingTogetherAreSeenInTwoFrames) {
    // Both events are queued before a frame runs. If they were applied in one frame, a quick tap
    // could begin and end without any frame seeing it held.
    source->Tap({100, 200});
    Frame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::MouseButtonDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    Frame();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_TRUE(Input::MouseButtonUp());
    EXPECT_FALSE(Input::PointerHeld());
    // The position stays readable in the frame of the release, when nothing is held any more.
    EXPECT_EQ(Input::PointerPosition(), (Engine::Vector2{100, 200}));
    Frame();
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::TouchCount(), 0);  // a released mouse touches nothing
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndIsGoneAfterItEnds) {
    struct Step {
        void (*push)(Engine::QueuedInputSource&);
        int count;
        TouchPhase phase;
        Engine::Vector2 position;
    };
    // The steps build on each other: one finger is carried from down to up, and a step that queues
    // nothing shows what the frame makes of an idle finger. Ended is still counted as a touch for
    // its frame, and the count drops to 0 in the next.
    const Step steps[] = {
        {[](Engine::QueuedInputSource& s) { s.PointerDown({10, 10}, 3); }, 1, TouchPhase::Began, {10, 10}},
        {[](Engine::QueuedInputSource& s) { s.PointerMove({15, 12}, 3); }, 1, TouchPhase::Moved, {15, 12}},
        {[](Engine::QueuedInputSource&) {}, 1, TouchPhase::Stationary, {15, 12}},
        {[](Engine::QueuedInputSource& s) { s.PointerUp({16, 12}, 3); }, 1, TouchPhase::Ended, {16, 12}},
        {[](Engine::QueuedInputSource&) {}, 0, TouchPhase::Stationary, {}},
        {[](Engine::QueuedInputSource& s) {
             // Down and cancel queued together are spread over two frames, as down and up are:
             // this step sees Began at (1, 1), the next Canceled at (2, 2).
             s.PointerDown({1, 1}, 4);
             s.PointerCancel({2, 2}, 4);
         },
         1, TouchPhase::Began, {1, 1}},
        {[](Engine::QueuedInputSource&) {}, 1, TouchPhase::Canceled, {2, 2}},
    };
    int frame = 0;
    for (const Step& s : steps) {
        s.push(*source);
        Frame();
        ++frame;
        ASSERT_EQ(Input::TouchCount(), s.count) << "frame " << frame;
        // With no touch there is nothing to compare, so the phase and position in such a row are
        // placeholders.
        if (s.count == 0) {
            EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
            continue;
        }
        Engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, s.phase) << "frame " << frame;
        EXPECT_EQ(t.position, s.position) << "frame " << frame;
    }
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrame) {
    source->KeyPress(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::BackKeyDown());
    // The press queued the release as well, so the next frame reports the key up without further
    // input.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(InputWithoutSource, NothingIsEverPressedAndANewRuntimeStartsClean) {
    {
        // The inner scope destroys the first runtime while finger 1 is still down, since no
        // release was ever queued.
        Engine::Runtime runtime;
        auto source = std::make_shared<Engine::QueuedInputSource>();
        Input::SetSource(source);
        source->PointerDown({5, 5}, 1);
        runtime.Step(0.1f);
        EXPECT_EQ(Input::TouchCount(), 1);
        Input::SetSource(nullptr);
    }
    Engine::Runtime runtime;
    runtime.Step(0.1f);
    // The finger held in the first runtime must not show up in the second, even though Input's
    // queries are static.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::BackKeyDown());
}

}  // namespace
