// Dragging scroll views (elastic ends, inertia, hard ends) and sliders through injected pointer events.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UiScene.h"
#include "engine/Input/EventSystem.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"

namespace {

using Engine::Input;
using Engine::ScrollRect;
using Engine::Vector2;

// The tests share one way of working: MakeList builds the view, pointer events are queued on
// source, and a stepped frame lets the widgets act on them. Positions are read only after that
// step.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and its source are reached through static calls, so they outlive a single test.
        // TearDown takes the source out and resets the state, so that a press or position from one
        // test does not reach the next.
        Input::SetSource(source);
        Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
    }
    void Frame() { ui.runtime.Step(1.0f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A 400 x 400 view at the screen's centre (y 760 .. 1160) over a 1000 high list anchored at its top.
    ScrollRect* MakeList() {
        auto* view = ui.Panel("view", 540, 960, 400, 400);
        content = ui.Rect("content", 0, 0, 400, 1000, &view->gameObject());
        // The anchors span the view's width, so a size delta of 0 across means as wide as the
        // view, while the height is the plain 1000. With the pivot on the top edge, an anchored y
        // of 0 puts the first row at the view's top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        auto* scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        return scroll;
    }
    // The scroll offset: 0 at the top end, 1000 - 400 = 600 at the bottom end, negative when
    // pulled down past the top. MakeList must have run, since content is null before it.
    float Y() const { return content->AnchoredPosition().y; }

    UiTests::UiScene ui;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    Engine::RectTransform* content = nullptr;
};

TEST_F(DragTest, AFlickKeepsTheListMovingAndItSlowsDownToAStop) {
    ScrollRect* scroll = MakeList();
    Frame();
    source->PointerDown({540, 900});
    Frame();
    // Ten units a frame at 60 frames a second is a pointer speed of 600 units a second, which the
    // list carries on with after the release.
    for (int i = 1; i <= 3; ++i) {
        source->PointerMove({540, 900.0f + 10 * i});
        Frame();
    }
    EXPECT_NEAR(Y(), 30, 1e-3f);  // the list follows the finger while it is down
    source->PointerUp({540, 930});
    Frame();
    EXPECT_FALSE(scroll->Dragging());
    EXPECT_GT(scroll->Velocity().y, 0);

    std::vector<float> steps;
    float last = Y();
    // The loop waits for a speed of exactly 0, so the inertia has to end in a real stop and not
    // just fade. The limit of 240 frames, 4 seconds, keeps a list that never stops from hanging
    // the test.
    for (int i = 0; i < 240 && scroll->Velocity().y != 0; ++i) {
        Frame();
        steps.push_back(Y() - last);
        last = Y();
    }
    // With only a few steps the comparisons below would prove next to nothing.
    ASSERT_GT(steps.size(), 5u);
    EXPECT_EQ(scroll->Velocity().y, 0);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GE(steps[i - 1], steps[i]) << "step " << i;  // slowing down, never back
        EXPECT_GE(steps[i], 0) << "step " << i;
    }
    EXPECT_GT(Y(), 40);   // it went on after the release
    EXPECT_LT(Y(), 600);  // and stopped well inside the list
    const float stopped = Y();
    Frames(30);
    EXPECT_EQ(Y(), stopped);
}

TEST_F(DragTest, PullingPastTheTopGivesWayLessThanThePointerAndSpringsBack) {
    MakeList();
    Frame();
    source->PointerDown({540, 1000});
    Frame();
    source->PointerMove({540, 800});  // 200 down, past the top end
    Frame();
    // A pull of 200 over a 400 high view shows (1 - 1 / (200 * 0.55 / 400 + 1)) * 400.
    const float shown = (1 - 1 / (200 * 0.55f / 400 + 1)) * 400;
    // With the numbers filled in: 200 * 0.55 / 400 = 0.275, and (1 - 1 / 1.275) * 400 is about
    // 86.3, so the list shows less than half of the pull. The sign is negative because the list
    // moved down.
    EXPECT_NEAR(Y(), -shown, 1e-2f);
    Frames(60);
    EXPECT_NEAR(Y(), -shown, 1e-2f);  // held still, it stays and its speed dies away
    source->PointerUp({540, 800});
    Frame();
    float previous = Y();
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_GE(Y(), previous) << "frame " << i;
        EXPECT_LE(Y(), 1e-3f) << "frame " << i;  // back to the end without overshooting
        previous = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(DragTest, AFlickPastTheBottomEndComesBackToIt) {
    ScrollRect* scroll = MakeList();
    Frame();
    source->PointerDown({540, 800});
    Frame();
    // The drag covers 360 of the 600 units, so the last 240 have to come from the speed at
    // release, 60 units a frame.
    for (int i = 1; i <= 6; ++i) {
        source->PointerMove({540, 800.0f + 60 * i});
        Frame();
    }
    source->PointerUp({540, 1160});
    Frame();
    bool passed = false;
    for (int i = 0; i < 180; ++i) {
        Frame();
        // Remembered from frame to frame, because the list is back at 600 by the end. The extra
        // 0.5 matches the tolerance below, so merely settling at the end does not count as passing
        // it.
        passed = passed || Y() > 600.5f;
    }
    EXPECT_TRUE(passed);  // the flick carried it past the last row
    EXPECT_NEAR(Y(), 600, 0.5f);
    EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(DragTest, AListShorterThanTheViewSpringsBackToTheTopEitherWay) {
    MakeList();
    // A content of 100 in a view of 400 has no scroll range: both ends are at 0, and a pull either
    // way is a pull past an end.
    content->SetSizeDelta({0, 100});  // pivoted at its top
    Frame();
    for (float pull : {150.0f, -150.0f}) {
        source->PointerDown({540, 1000});
        Frame();
        source->PointerMove({540, 1000 + pull});
        Frame();
        EXPECT_NE(Y(), 0) << pull;  // it gives
        EXPECT_LT(std::fabs(Y()), std::fabs(pull)) << pull;
        source->PointerUp({540, 1000 + pull});
        // A second and a half to settle. The second pull starts from where the first one left the
        // list, so it has to be back by then.
        Frames(90);
        EXPECT_NEAR(Y(), 0, 0.5f) << pull;
    }
}

TEST_F(DragTest, HardEndsStopTheListAtTheEnd) {
    ScrollRect* scroll = MakeList();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Frame();
    source->PointerDown({540, 1000});
    Frame();
    source->PointerMove({540, 800});
    Frame();
    EXPECT_NEAR(Y(), 0, 1e-3f);
    // The offset counts from the press at 1000, not from the lowest point of the drag: 1300 - 1000
    // = 300, where counting from 800 would give 500. The pointer is also above the view's top edge
    // at 1160 by now, and the drag still holds.
    source->PointerMove({540, 1300});
    Frame();
    EXPECT_NEAR(Y(), 300, 1e-3f);
    source->PointerUp({540, 1300});
    Frames(120);
    // The release may leave some speed, so the resting place is not fixed, only its range: no way
    // back, and no way past 600.
    EXPECT_GE(Y(), 300);
    EXPECT_LE(Y(), 600 + 1e-3f);
}

TEST_F(DragTest, ASliderTakesTheValueUnderThePointerAndFollowsADrag) {
    // The press at 440 is (440 - 340) / 400 = 25% along the track and 640 is 75%. Right to left
    // these count from the other end, and 900 lies past the right end at 740, so it gives the
    // limit.
    struct Case {
        Engine::Slider::Direction direction;
        bool interactable;
        float press, drag, past;  // values after the press at x 440, a drag to 640 and one to 900
    };
    const Case cases[] = {
        {Engine::Slider::Direction::LeftToRight, true, 25, 75, 100},
        {Engine::Slider::Direction::RightToLeft, true, 75, 25, 0},
        {Engine::Slider::Direction::LeftToRight, false, 50, 50, 50},
    };
    for (const Case& c : cases) {
        // The track: 400 wide at x 340 .. 740.
        auto* track = ui.Panel("slider", 540, 500, 400, 40);
        auto* fill = ui.Rect("fill", 0, 0, 0, 0, &track->gameObject());
        auto* handle = ui.Rect("handle", 0, 0, 20, 0, &track->gameObject());
        auto* slider = track->gameObject().AddComponent<Engine::Slider>();
        slider->SetMaxValue(100);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetDirection(c.direction);
        slider->SetValue(50);
        slider->SetInteractable(c.interactable);
        std::vector<float> seen;
        // Added after SetValue(50), so the list holds only changes made by the pointer.
        slider->onValueChanged.Add([&seen](float v) { seen.push_back(v); });
        Frame();

        source->PointerDown({440, 500});
        Frame();
        EXPECT_NEAR(slider->Value(), c.press, 1e-3f);
        source->PointerMove({640, 510});
        Frame();
        EXPECT_NEAR(slider->Value(), c.drag, 1e-3f);
        source->PointerMove({900, 510});
        Frame();
        EXPECT_NEAR(slider->Value(), c.past, 1e-3f);
        source->PointerUp({900, 510});
        Frames(2);
        if (c.interactable) {
            // Exactly three calls: frames without a change and the release must not report the
            // value again.
            EXPECT_EQ(seen, (std::vector<float>{c.press, c.drag, c.past}));
            // The handle sits at the value and the fill reaches it.
            const float n = c.direction == Engine::Slider::Direction::LeftToRight ? c.past / 100 : 1 - c.past / 100;
            // Both directions end with the handle at the right end: 100 / 100 = 1 and 1 - 0 / 100
            // = 1. The fill tells them apart, 400 wide in one and 0 in the other.
            EXPECT_NEAR(handle->AnchorMin().x, n, 1e-5f);
            EXPECT_NEAR(fill->Width(), 400 * c.past / 100, 1e-2f);
        } else {
            EXPECT_TRUE(seen.empty());
        }
        Engine::Destroy(&track->gameObject());
        Frame();
    }
}

}  // namespace
