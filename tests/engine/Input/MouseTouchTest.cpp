// A pressed mouse reads as a touch: a tap check written for touches serves clicks injected as the window does.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../UI/UiScene.h"
#include "engine/Core/Drivers.h"
#include "engine/Input/EventSystem.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

// A touch-only tap reader in the way the game's field taps are read: one finger, not over a widget, down and up
// within a distance. It never asks for the mouse.
struct TouchTapReader {
    std::vector<Vector2> taps;
    bool began = false;
    Vector2 start;
    void Read() {
        if (Input::TouchCount() != 1) return;
        const Engine::Touch t = Input::GetTouch(0);
        Engine::EventSystem* events = Engine::EventSystem::Current();
        if (events && events->IsPointerOverGameObject(t.fingerId)) return;
        if (t.phase == TouchPhase::Began) {
            began = true;
            start = t.position;
        } else if (t.phase == TouchPhase::Ended && began) {
            began = false;
            if ((t.position - start).Magnitude() <= 30) taps.push_back(t.position);
        }
    }
};

class MouseTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetSource(source);
        Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
    }
    // Steps through the headless driver, reading taps after each frame's input.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver.RunFrames(1);
            reader.Read();
        }
    }

    UiTests::UiScene ui;
    Engine::HeadlessDriver driver{ui.runtime};
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    TouchTapReader reader;
};

TEST_F(MouseTouchTest, APressedMouseGoesThroughTheTouchPhasesAsFingerMouseId) {
    source->PointerMove({50, 60});  // hovering is no touch
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    struct Step {
        void (*push)(Engine::QueuedInputSource&);
        TouchPhase phase;
        Vector2 position;
    };
    const Step steps[] = {
        {[](Engine::QueuedInputSource& s) { s.PointerDown({100, 200}); }, TouchPhase::Began, {100, 200}},
        {[](Engine::QueuedInputSource&) {}, TouchPhase::Stationary, {100, 200}},
        {[](Engine::QueuedInputSource& s) { s.PointerMove({110, 205}); }, TouchPhase::Moved, {110, 205}},
        {[](Engine::QueuedInputSource& s) { s.PointerUp({112, 206}); }, TouchPhase::Ended, {112, 206}},
    };
    int frame = 0;
    for (const Step& s : steps) {
        s.push(*source);
        Frames(1);
        ++frame;
        ASSERT_EQ(Input::TouchCount(), 1) << "frame " << frame;
        const Engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, Input::MouseId);
        EXPECT_EQ(t.phase, s.phase) << "frame " << frame;
        EXPECT_EQ(t.position, s.position) << "frame " << frame;
    }
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(MouseTouchTest, AClickOnTheFieldIsATapAndAClickOnAWidgetIsNot) {
    ui.Panel("window", 540, 960, 200, 200);
    source->Tap({100, 100});
    Frames(3);
    ASSERT_EQ(reader.taps.size(), 1u);
    EXPECT_EQ(reader.taps[0], (Vector2{100, 100}));

    source->Tap({540, 960});  // over the panel
    Frames(3);
    EXPECT_EQ(reader.taps.size(), 1u);

    // A press dragged further than a tap goes.
    source->PointerDown({300, 300});
    Frames(1);
    source->PointerMove({340, 300});
    Frames(1);
    source->PointerUp({340, 300});
    Frames(2);
    EXPECT_EQ(reader.taps.size(), 1u);
}

TEST_F(MouseTouchTest, AMousePressBesideAFingerIsASecondTouchAndCanBeTurnedOff) {
    source->PointerDown({10, 10}, 2);
    source->PointerDown({20, 20});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 2);
    // The mouse stays first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MouseId);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    Input::SetMouseAsTouch(false);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    Input::SetMouseAsTouch(true);
}

}  // namespace
