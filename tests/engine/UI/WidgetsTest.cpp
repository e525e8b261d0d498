// Toggles and toggle groups, sliders and scroll views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

namespace {

using Engine::Toggle;
using Engine::ToggleGroup;

// Drives toggles, a slider and a scroll view through direct calls and compares their state with
// what their callbacks reported. The toggle tests share this fixture, where each toggle logs its
// index with + or - and Take empties the log, so a check sees just the events since the previous
// Take. SetUp leaves the toggles outside the group, so a test must call Join or SetGroup before
// the group's rules apply. The slider and scroll tests build their own scene and expect numbers
// worked out from the sizes of the rectangles.
class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        group = ui.Rect("group", 540, 960, 300, 100)->gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* t = ui.Panel("toggle" + std::to_string(i), 0, 0, 50, 50, &group->gameObject())
                          ->gameObject()
                          .AddComponent<Toggle>();
            // The index is captured by value, so each callback keeps its own number after the loop
            // moves on.
            t->onValueChanged.Add([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    // The switch-off rule is set before the toggles are assigned, so they join a group that
    // already follows it.
    void Join(bool allowSwitchOff) {
        group->SetAllowSwitchOff(allowSwitchOff);
        for (Toggle* t : toggles) t->SetGroup(group);
    }
    std::vector<std::string> Take() {
        auto copy = log;
        log.clear();
        return copy;
    }
    // Calls the handler directly with a default event, so no hit test is involved and it does not
    // matter that the three panels overlap.
    void Click(Toggle* t) { t->OnPointerClick({}); }

    UiTests::UiScene ui;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffFirst) {
    Join(false);
    toggles[0]->SetIsOn(true);
    // Drops whatever joining and the first switch logged, leaving only the events of the next
    // call.
    Take();
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    // Without notification nothing is raised, but the group still holds one on.
    toggles[1]->SetIsOnWithoutNotify(true);
    // The silence covers toggles[2] being switched off as well as toggles[1] being switched on.
    EXPECT_EQ(Take(), std::vector<std::string>{});
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

TEST_F(ToggleGroupTest, TheLastOneOnStaysOnUnlessSwitchingOffIsAllowed) {
    Join(false);
    toggles[1]->SetIsOn(true);
    Take();
    // The click and the setter are separate ways to switch off, and both must be refused or the
    // group could end up with none on.
    Click(toggles[1]);
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(Take(), std::vector<std::string>{});  // refused, and no change is reported

    group->SetAllowSwitchOff(true);
    Click(toggles[1]);
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_EQ(Take(), (std::vector<std::string>{"1-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, EnablingTheGroupLeavesExactlyOneOn) {
    // Without a group both may be on at once, which gives the group a conflict to settle when it
    // is enabled.
    toggles[1]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    group->gameObject().SetActive(false);
    for (Toggle* t : toggles) t->SetGroup(group);
    Take();
    group->gameObject().SetActive(true);
    // Members join as they are enabled, in order; the last one on wins.
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    // toggles[1] joins while on, then toggles[2] joins and pushes it off. toggles[2] was on
    // already, so it reports nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"1-"}));

    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    group->gameObject().SetActive(false);
    group->gameObject().SetActive(true);
    // The group came back with no member on. After one frame it is expected to have switched on
    // its first toggle.
    ui.runtime.Step(1.0f / 60);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
}

TEST_F(ToggleGroupTest, ANonInteractableToggleIgnoresClicksAndADisabledOneLeavesTheGroup) {
    Join(true);
    toggles[0]->SetInteractable(false);
    Click(toggles[0]);
    EXPECT_FALSE(toggles[0]->IsOn());
    toggles[1]->SetIsOn(true);
    toggles[1]->gameObject().SetActive(false);
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->IsOn());  // out of the group while inactive
    // The two left are toggles[0] and toggles[2]: being non-interactable blocks clicks but does
    // not end membership.
    EXPECT_EQ(group->Toggles().size(), 2u);
}

TEST(Slider, ValueIsClampedRoundedAndReportedOnChange) {
    UiTests::UiScene ui;
    auto* sliderRect = ui.Panel("slider", 540, 960, 200, 20);
    auto* fill = ui.Rect("fill", 0, 0, 0, 0, &sliderRect->gameObject());
    auto* slider = sliderRect->gameObject().AddComponent<Engine::Slider>();
    slider->SetFillRect(fill);
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    // The maximum goes up first, so the minimum of 10 is set when the upper bound is already 20.
    slider->SetMaxValue(20);
    slider->SetMinValue(10);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(12.5f);
    slider->SetValue(12.5f);
    slider->SetValue(99);
    slider->SetWholeNumbers(true);
    slider->SetValue(13.4f);
    // Raising the minimum pushes the value to 10 and reports it. The repeated 12.5 adds nothing,
    // 99 is clamped to 20, and 13.4 is rounded to 13.
    EXPECT_EQ(seen, (std::vector<float>{10, 12.5f, 20, 13}));
    // (13 - 10) / (20 - 10) is 0.3, and 0.3 of the 200 wide slider gives a fill of 60.
    EXPECT_NEAR(slider->NormalizedValue(), 0.3f, 1e-6f);
    EXPECT_NEAR(fill->Width(), 60, 1e-3f);
    slider->SetValueWithoutNotify(15);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_NEAR(fill->Width(), 100, 1e-3f);
}

TEST(ScrollRect, NormalizedPositionMovesTheContentWithinTheViewport) {
    UiTests::UiScene ui;
    auto* view = ui.Panel("view", 540, 960, 200, 100);
    auto* content = ui.Rect("content", 0, 0, 200, 300, &view->gameObject());
    // Anchored and pivoted at the top edge, the content has an anchored y equal to the distance
    // scrolled down: 0 at the top and 300 - 100 = 200 at the bottom.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 300});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject().AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);

    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5f);  // at the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3f);
    // Normalized position counts up from the bottom, so 0.25 means (1 - 0.25) * 200 = 150
    // scrolled.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);

    // With hard ends dragging moves it with the pointer but never past either end.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    Engine::PointerEventData drag;
    // The drag is measured from the press position; position is still unset when the drag begins.
    // Moving from 1000 to 1030 takes the content from 150 to 180.
    drag.pressPosition = {540, 1000};
    scroll->OnBeginDrag(drag);
    drag.position = {540, 1030};
    scroll->OnDrag(drag);
    EXPECT_NEAR(content->AnchoredPosition().y, 180, 1e-3f);
    // 530 up would give 680, which is held at 200. The 40 sideways is ignored because horizontal
    // scrolling is off.
    drag.position = {580, 1530};
    scroll->OnDrag(drag);
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-3f);
    drag.position = {540, 0};
    scroll->OnDrag(drag);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

}  // namespace
