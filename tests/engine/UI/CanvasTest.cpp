// Canvases lay out only after a change: each kind of change brings exactly one more layout pass, an unchanged
// canvas none, and a hit test right after a change already sees the new layout.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/Input/EventSystem.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Top edge of a child below its parent's top edge.
float TopInParent(RectTransform* child) {
    RectTransform* parent = child->ParentRect();
    return parent->Rect().YMax() - (child->LocalPosition().y + child->Rect().YMax());
}

// A 1000 x 800 column at the canvas centre (its top edge at y 1360, its left edge at x 40) stacking three
// 50 x 40 panels with 5 between them.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        column = ui.Rect("column", 540, 960, 1000, 800);
        group = column->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
        group->SetSpacing(5);
        fitter = column->gameObject().AddComponent<Engine::ContentSizeFitter>();  // fitting nothing yet
        for (int i = 0; i < 3; ++i) items.push_back(ui.Panel("item" + std::to_string(i), 0, 0, 50, 40, &column->gameObject()));
        element = items[0]->gameObject().AddComponent<Engine::LayoutElement>();  // stating nothing yet
        events = Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Frame();
    }
    void Frame() { ui.runtime.Step(1.0f / 60); }
    int Passes() const { return ui.canvas->LayoutPassCount(); }

    UiTests::UiScene ui;
    RectTransform* column = nullptr;
    Engine::VerticalLayoutGroup* group = nullptr;
    Engine::ContentSizeFitter* fitter = nullptr;
    Engine::LayoutElement* element = nullptr;
    std::vector<RectTransform*> items;
    Engine::EventSystem* events = nullptr;
};

TEST_F(CanvasTest, AnUnchangedCanvasIsNotLaidOutAgain) {
    ASSERT_NEAR(TopInParent(items[1]), 45, 1e-3f);
    const int passes = Passes();
    for (int i = 0; i < 5; ++i) {
        Frame();
        Engine::Canvas::ForceUpdateCanvases();  // as drawing does
        events->RaycastAll({65, 1340});         // as hit tests do
        // Reads and values set to what they already are change nothing.
        items[0]->WorldCorners();
        items[0]->SetSizeDelta(items[0]->SizeDelta());
        group->SetSpacing(5);
        items[2]->gameObject().SetActive(true);
    }
    EXPECT_EQ(Passes(), passes);
    EXPECT_FALSE(ui.canvas->IsLayoutDirty());
}

class CanvasChangeTest;

struct ChangeCase {
    std::string name;
    std::function<void(CanvasChangeTest&)> change;
};

class CanvasChangeTest : public CanvasTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    // What the table's changes reach.
    RectTransform* Item(int i) { return items[static_cast<std::size_t>(i)]; }
    RectTransform* Column() { return column; }
    Engine::VerticalLayoutGroup* Group() { return group; }
    Engine::ContentSizeFitter* Fitter() { return fitter; }
    Engine::LayoutElement* Element() { return element; }
    Engine::Canvas* Canvas() { return ui.canvas; }
};

TEST_P(CanvasChangeTest, OneChangeBringsExactlyOneLayoutPass) {
    const int passes = Passes();
    GetParam().change(*this);
    EXPECT_TRUE(ui.canvas->IsLayoutDirty()) << GetParam().name;
    Frame();
    EXPECT_EQ(Passes(), passes + 1) << GetParam().name;
    Frame();
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Passes(), passes + 1) << GetParam().name << " (laid out again without a change)";
}

const ChangeCase kChanges[] = {
    {"size", [](CanvasChangeTest& t) { t.Item(0)->SetSizeDelta({50, 100}); }},
    {"anchored position", [](CanvasChangeTest& t) { t.Column()->SetAnchoredPosition({10, 0}); }},
    {"pivot", [](CanvasChangeTest& t) { t.Column()->SetPivot({0, 1}); }},
    {"anchors", [](CanvasChangeTest& t) { t.Column()->SetAnchors({0, 0}, {1, 1}); }},
    {"offset", [](CanvasChangeTest& t) { t.Column()->SetOffsetMax({600, 500}); }},
    {"width with current anchors", [](CanvasChangeTest& t) { t.Item(1)->SetWidth(80); }},
    {"direct move of the transform", [](CanvasChangeTest& t) { t.Item(1)->transform().SetLocalPosition({3, 4, 0}); }},
    {"child added", [](CanvasChangeTest& t) { Engine::CreateUIObject("new", &t.Column()->gameObject()); }},
    {"child destroyed", [](CanvasChangeTest& t) { Engine::Destroy(&t.Item(0)->gameObject()); }},
    {"child deactivated", [](CanvasChangeTest& t) { t.Item(0)->gameObject().SetActive(false); }},
    {"sibling order", [](CanvasChangeTest& t) { t.Item(2)->transform().SetAsFirstSibling(); }},
    {"child moved out of the canvas", [](CanvasChangeTest& t) { t.Item(0)->gameObject().SetParent(nullptr); }},
    {"child moved in", [](CanvasChangeTest& t) {
         GameObject* outside = Engine::CreateUIObject("outside");
         outside->SetParent(&t.Column()->gameObject());
     }},
    {"layout element added", [](CanvasChangeTest& t) { t.Item(1)->gameObject().AddComponent<Engine::LayoutElement>(); }},
    {"group spacing", [](CanvasChangeTest& t) { t.Group()->SetSpacing(20); }},
    {"group switched off", [](CanvasChangeTest& t) { t.Group()->SetEnabled(false); }},
    {"group destroyed", [](CanvasChangeTest& t) { Engine::Destroy(t.Group()); }},
    {"size fitter", [](CanvasChangeTest& t) { t.Fitter()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize); }},
    {"preferred height", [](CanvasChangeTest& t) { t.Element()->SetPreferredHeight(90); }},
    {"left out of the layout", [](CanvasChangeTest& t) { t.Element()->SetIgnoreLayout(true); }},
    {"screen size", [](CanvasChangeTest&) { Engine::Screen::SetSize(720, 1280); }},
    {"reference resolution", [](CanvasChangeTest& t) { t.Canvas()->SetReferenceResolution({540, 960}); }},
};

INSTANTIATE_TEST_SUITE_P(Table, CanvasChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             std::string name;
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(CanvasTest, ChangesThatMoveNoRectangleBringNoLayoutPass) {
    const int passes = Passes();
    items[0]->gameObject().AddComponent<Engine::Text>();
    Frame();
    const int afterAdd = Passes();
    EXPECT_EQ(afterAdd, passes + 1);  // a new component may be a layout one: one pass
    items[0]->GetComponent<Engine::Text>()->SetText("9,999");
    items[1]->SetLocalScale({2, 2, 1});
    items[2]->SetZRotation(30);
    Frame();
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Passes(), afterAdd);
}

TEST_F(CanvasTest, ALayoutElementsPreferredSizeMovesItsSiblings) {
    group->SetChildControlHeight(true);
    Frame();
    ASSERT_NEAR(TopInParent(items[1]), 45, 1e-3f);
    element->SetPreferredHeight(100);
    Frame();
    EXPECT_NEAR(TopInParent(items[1]), 105, 1e-3f);
    // The column fitted to its content grows with it.
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_NEAR(column->Height(), 100 + 5 + 40 + 5 + 40, 1e-3f);
}

TEST_F(CanvasTest, AHitRightAfterAChangeSeesTheNewLayout) {
    const int passes = Passes();
    // Item 2 is 90..130 below the top (1270..1230 on screen); item 1 moves down to 105..145 (1255..1215).
    const Vector2 whereItem1Goes{65, 1235};
    EXPECT_EQ(events->RaycastTop(whereItem1Goes), &items[2]->gameObject());
    items[0]->SetSizeDelta({50, 100});
    EXPECT_EQ(events->RaycastTop(whereItem1Goes), &items[1]->gameObject());  // no frame in between
    EXPECT_EQ(Passes(), passes + 1);
    Frame();
    EXPECT_EQ(Passes(), passes + 1);  // the frame's own layout found nothing left to do
}

TEST_F(CanvasTest, AMovedPanelIsHitWhereItNowIs) {
    // The whole column moves 300 to the right: its panels go with it.
    const Vector2 item0Now{65, 1340};
    ASSERT_EQ(events->RaycastTop(item0Now), &items[0]->gameObject());
    column->SetAnchoredPosition({300, 0});
    EXPECT_EQ(events->RaycastTop(item0Now), nullptr);
    EXPECT_EQ(events->RaycastTop(item0Now + Vector2{300, 0}), &items[0]->gameObject());
    // A panel the group places is put back where the group wants it however it was moved.
    items[2]->transform().SetLocalPosition({-100, -300, 0});
    EXPECT_EQ(events->RaycastTop({365, 1250}), &items[2]->gameObject());
    EXPECT_NEAR(TopInParent(items[2]), 90, 1e-3f);
}

TEST_F(CanvasTest, ATapAfterAChangeClicksWhatIsThereNowAndLaysOutOnce) {
    auto source = std::make_shared<Engine::QueuedInputSource>();
    Engine::Input::SetSource(source);
    bool clicked = false;
    items[1]->gameObject().AddComponent<Engine::Button>()->onClick.Add([&] { clicked = true; });
    Frame();
    const int passes = Passes();
    items[0]->SetSizeDelta({50, 100});
    source->Tap({65, 1235});  // where item 1 goes
    Frame();  // the press's hit test lays out; the frame's own layout after the late update has nothing to do
    Frame();  // the release
    EXPECT_TRUE(clicked);
    EXPECT_EQ(Passes(), passes + 1);
    Engine::Input::SetSource(nullptr);
    Engine::Input::Reset();
}

TEST_F(CanvasTest, ACanvasSwitchedBackOnLaysOutWhatChangedWhileItWasOff) {
    ui.canvas->SetEnabled(false);
    items[0]->SetSizeDelta({50, 100});
    Frame();
    EXPECT_NEAR(TopInParent(items[1]), 45, 1e-3f);  // nobody lays out a switched-off canvas
    ui.canvas->SetEnabled(true);
    Frame();
    EXPECT_NEAR(TopInParent(items[1]), 105, 1e-3f);
}

}  // namespace
