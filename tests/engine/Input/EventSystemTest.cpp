// Hit testing and pointer dispatch: topmost widget, blocking groups, masks, press/release/click, drags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../UI/UiScene.h"
#include "engine/Input/EventSystem.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"

namespace {

using Engine::Button;
using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;

// The tests feed scripted pointer events to a real EventSystem and compare the order in which
// widgets react. Button callbacks and PressProbe append short entries such as "a.down" to this
// shared list, which SetUp clears and Take empties. A queued event does nothing until Frame steps
// the runtime, which reads the source and dispatches to the widgets laid out through UiScene. The
// input source is global too, so TearDown detaches it and resets the input state.
std::vector<std::string> g_log;

// Logs the raw press and release beside a Button's click, so a test can tell a press that was
// released from one that became a click.
class PressProbe : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    explicit PressProbe(std::string name) : name_(std::move(name)) {}
    void OnPointerDown(const Engine::PointerEventData&) override { g_log.push_back(name_ + ".down"); }
    void OnPointerUp(const Engine::PointerEventData&) override { g_log.push_back(name_ + ".up"); }

private:
    std::string name_;
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Input::SetSource(source);
        events = Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
    }

    Button* MakeButton(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        auto* b = ui.Panel(name, x, y, w, h, parent)->gameObject().AddComponent<Button>();
        // The name is captured by value because the callback outlives this call.
        b->onClick.Add([name] { g_log.push_back(name + ".click"); });
        return b;
    }
    // One step at 60 frames a second; input queued since the last step is seen here.
    void Frame() { ui.runtime.Step(1.0f / 60); }
    // Press and release at p over two frames.
    void Click(Vector2 p) {
        // A tap queues down and up together, but they are seen in separate frames, so the second
        // Frame is what delivers the click.
        source->Tap(p);
        Frame();
        Frame();
    }
    std::vector<std::string> Take() {
        // Emptying the log on each read means every expectation covers only what happened since
        // the previous one.
        auto copy = g_log;
        g_log.clear();
        return copy;
    }

    UiTests::UiScene ui;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    Engine::EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, AClickReachesOnlyTheTopmostButton) {
    Button* back = MakeButton("back", 500, 900, 300, 300);
    // Positions are centres: front covers x 500..600 and y 900..1000, inside back's x 350..650 and
    // y 750..1050, so a click at (560, 960) lies on both.
    Button* front = MakeButton("front", 550, 950, 100, 100);
    Click({560, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{"front.click"});
    Click({420, 820});  // only the back one is there
    EXPECT_EQ(Take(), std::vector<std::string>{"back.click"});
    // Sibling order is drawing order.
    front->transform().SetAsFirstSibling();
    Click({560, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{"back.click"});
    // A higher canvas sorting order is on top of the first canvas.
    GameObject* overlay = Engine::CreateUIObject("Overlay");
    overlay->AddComponent<Engine::Canvas>()->SetSortingOrder(5);
    // With the screen's centre at (540, 960), this button is centred on (560, 960), right under
    // the click point.
    MakeButton("overlay", 20, 0, 40, 40, overlay);  // relative to the overlay's centre
    Click({560, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{"overlay.click"});
    (void)back;
}

TEST_F(EventSystemTest, ABlockingGroupStopsTheClickAndOnlyItsSettingsLetItThrough) {
    MakeButton("button", 540, 960, 200, 200);
    // The cover is created after the button and fills the whole 1080 x 1920 screen, so it is on
    // top of the button everywhere.
    auto* cover = ui.Panel("cover", 540, 960, 1080, 1920);
    auto* group = cover->gameObject().AddComponent<Engine::CanvasGroup>();
    cover->gameObject().GetComponent<Engine::Image>()->SetColor(Engine::Color::Clear());  // invisible, still blocks

    struct Case {
        const char* name;
        void (*apply)(Engine::CanvasGroup&, GameObject&);
        bool reachesButton;
    };
    // Only the group's raycast setting, zero alpha or an inactive object opens the way to the
    // button. A disabled group no longer has a say, and the cover's own image then stops the
    // click.
    const Case cases[] = {
        {"blocking", [](Engine::CanvasGroup&, GameObject&) {}, false},
        {"not interactable, still blocking", [](Engine::CanvasGroup& g, GameObject&) { g.SetInteractable(false); }, false},
        {"not blocking raycasts", [](Engine::CanvasGroup& g, GameObject&) { g.SetBlocksRaycasts(false); }, true},
        {"faded out", [](Engine::CanvasGroup& g, GameObject&) { g.SetAlpha(0); }, true},
        {"group disabled", [](Engine::CanvasGroup& g, GameObject&) { g.SetEnabled(false); }, false},
        {"cover inactive", [](Engine::CanvasGroup&, GameObject& o) { o.SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        // All cases share one group and cover, so each starts from the full default state;
        // otherwise the alpha of 0 from one case would decide the next.
        group->SetEnabled(true);
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        cover->gameObject().SetActive(true);
        c.apply(*group, cover->gameObject());
        Click({540, 960});
        EXPECT_EQ(Take(), c.reachesButton ? std::vector<std::string>{"button.click"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(events->IsPointerOverGameObject(), true) << c.name;  // the button or the cover
    }
}

TEST_F(EventSystemTest, ANonInteractableButtonSwallowsTheClick) {
    MakeButton("back", 540, 960, 300, 300);
    Button* front = MakeButton("front", 540, 960, 100, 100);
    // The front button still takes the hit although it cannot react: neither it nor the one behind
    // logs a click, and nothing gets selected.
    front->SetInteractable(false);
    Click({540, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{});
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
    front->SetInteractable(true);
    auto* group = front->gameObject().AddComponent<Engine::CanvasGroup>();
    // The button itself is interactable again here, so this shows that a group's setting alone is
    // enough to hold back the click.
    group->SetInteractable(false);
    Click({540, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(EventSystemTest, ARectMaskClipsHitsToItsInsetArea) {
    auto* viewport = ui.Rect("viewport", 540, 960, 200, 200);
    auto* mask = viewport->gameObject().AddComponent<Engine::RectMask>();
    // A wide button sticking out on both sides of the viewport.
    MakeButton("wide", 0, 0, 600, 50, &viewport->gameObject());
    Click({540, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{"wide.click"});
    // The wide button spans x 240..840 but the viewport only 440..640, so x 700 is on the button
    // and outside the mask.
    Click({700, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{});
    // The viewport's right edge at 640 moves in by 150 to 490, which puts the click at 500 outside
    // and the one at 480 inside.
    mask->SetPadding({0, 0, 150, 0});  // right inset: the visible part is x 440..490
    Click({500, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{});
    Click({480, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{"wide.click"});
}

TEST_F(EventSystemTest, UpGoesToThePressedWidgetAndAClickNeedsTheSameOne) {
    auto* a = MakeButton("a", 300, 960, 100, 100);
    a->gameObject().AddComponent<PressProbe>("a");
    MakeButton("b", 700, 960, 100, 100);
    // Press on a's child label: the handlers are found on the way up.
    auto* label = ui.Panel("label", 0, 0, 50, 20, &a->gameObject());

    // The point lies on the label, which has no handlers of its own; its parent a receives the
    // press and becomes the selected object.
    source->PointerDown({300, 960});
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"a.down"});
    EXPECT_EQ(events->CurrentSelectedGameObject(), &a->gameObject());
    // Move and release arrive in the same frame, with the pointer already over b, yet the up still
    // belongs to a, where the press began.
    source->PointerMove({700, 960});
    source->PointerUp({700, 960});
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"a.up"});  // released over b: no click for either

    source->Tap({300, 960});
    Frame();
    Frame();
    // The probe's up comes before the button's click, both in the frame that sees the release.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.down", "a.up", "a.click"}));
    // Pressing empty space clears the selection.
    Click({1000, 100});
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
    (void)label;
}

TEST_F(EventSystemTest, PointerOverAWidgetIsAnsweredPerPointer) {
    MakeButton("button", 540, 960, 100, 100);
    source->PointerMove({540, 960});
    // The mouse rests on the button while finger 0 presses empty space, so the two pointers must
    // give different answers.
    source->PointerDown({100, 100}, 0);
    Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(Input::MouseId));
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(7));  // no such finger
    // Without an id the answer is true here although only the mouse is over a widget.
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // Both pointers swap places: the mouse leaves the button and the finger, still down, slides
    // onto it.
    source->PointerMove({10, 10});
    source->PointerMove({545, 965}, 0);
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject(Input::MouseId));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_EQ(Engine::EventSystem::Current(), events);
}

TEST_F(EventSystemTest, ToggleClickedThroughTheEventSystemFlips) {
    auto* toggle = ui.Panel("toggle", 540, 960, 80, 80)->gameObject().AddComponent<Engine::Toggle>();
    // A new toggle starts off, so the first click turns it on and the second turns it off again.
    Click({540, 960});
    EXPECT_TRUE(toggle->IsOn());
    Click({540, 960});
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(EventSystemTest, DraggingAScrollViewMovesItAndCancelsTheClickOnARow) {
    auto* view = ui.Panel("view", 540, 960, 400, 400);
    auto* content = ui.Rect("content", 0, 0, 400, 1000, &view->gameObject());
    // Anchors and pivot at the top edge hang the content from the view's top at y 1160 (960 +
    // 200). At 1000 high in a view of 400 it has 600 to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject().AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    auto* row = MakeButton("row", 0, 0, 400, 100, &content->gameObject());
    auto* rowRect = Engine::RectOf(&row->gameObject());
    rowRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rowRect->SetPivot({0.5f, 1});
    rowRect->SetAnchoredPosition({0, 0});  // the first row: y 1060 .. 1160 on the screen
    row->gameObject().AddComponent<PressProbe>("row");

    source->PointerDown({540, 1100});
    Frame();
    // Five units from the press at y 1100 are too few to start a drag, so the row keeps its press.
    source->PointerMove({540, 1105});  // under the threshold
    Frame();
    EXPECT_FALSE(scroll->Dragging());
    source->PointerMove({540, 1160});
    Frame();
    EXPECT_TRUE(scroll->Dragging());
    // The whole distance from the press counts, 1160 - 1100 = 60, including the part moved before
    // the drag began.
    EXPECT_NEAR(content->AnchoredPosition().y, 60, 1e-3f);  // the content follows the finger from the press
    source->PointerUp({540, 1160});
    Frame();
    // The release after the drag adds no second up, because the row's press already ended when the
    // scroll view took over.
    EXPECT_EQ(Take(), (std::vector<std::string>{"row.down", "row.up"}));  // up when the drag began, no click
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsOwnButtonEndsThePressSafely) {
    Button* b = MakeButton("b", 540, 960, 100, 100);
    // The callback destroys the very button that holds and is running it, so dispatch has to
    // survive its target going away in the middle of a click.
    b->onClick.Add([b] { Engine::Destroy(&b->gameObject()); });
    Click({540, 960});
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"b.click"});
    // The same point is empty now, so nothing new may be logged.
    Click({540, 960});
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

}  // namespace
