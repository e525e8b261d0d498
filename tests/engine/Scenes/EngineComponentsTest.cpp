// The engine's own components as a scene file sets them: every registered field reaches its component.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/Audio/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/SpriteRenderer.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "engine/World/Camera.h"

namespace {

using namespace SceneTests;
using namespace Engine;

// Loads one scene text into a fresh runtime for each fixture test and reads the bound values back
// through the components' getters. The fixture's SetUp parses the text, then a test body finds a
// component by type and object path, such as Root/Choices/Left, and compares it with the numbers
// written here. The text and the tests are therefore two halves of one table: a value or name
// changed in one has to change in the other. The last test stands apart, as it needs no scene and
// only looks up type names in a registry of its own.
const char* const kWidgets = R"({"objects": [
  {"name": "Root", "components": {
     "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "offsetMin": [10, 20], "offsetMax": [-30, -40]},
     "Canvas": {"referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5, "sortingOrder": 3,
                "overrideSorting": true},
     "CanvasGroup": {"alpha": 0.5, "interactable": false, "blocksRaycasts": false, "ignoreParentGroups": true}},
   "children": [
     {"name": "Picture", "components": {
        "RectTransform": {"anchoredPosition": [5, 6], "sizeDelta": [70, 80]},
        "Image": {"sprite": "coin", "color": "#FF000080", "raycastTarget": false, "imageType": "Filled",
                  "fillMethod": "Horizontal", "fillAmount": 0.25, "fillOrigin": 1, "fillClockwise": false},
        "RectMask": {"padding": [1, 2, 3, 4]},
        "LayoutElement": {"ignoreLayout": true, "preferredWidth": 44, "preferredHeight": 55, "minWidth": 11,
                          "minHeight": 12, "flexibleWidth": 2, "flexibleHeight": 0.5}}},
     {"name": "Caption", "components": {"RectTransform": {},
        "Text": {"text": "<color=#FF0000>Hi</color>", "fontSize": 20, "alignment": "LowerRight", "richText": false,
                 "color": [0, 0, 1, 1]},
        "ContentSizeFitter": {"horizontalFit": "PreferredSize", "verticalFit": "MinSize"}}},
     {"name": "Go", "components": {"RectTransform": {}, "Image": {},
        "Button": {"interactable": false, "targetGraphic": {"ref": "Root/Picture"}}}},
     {"name": "Choices", "components": {"RectTransform": {}, "ToggleGroup": {"allowSwitchOff": true},
        "HorizontalLayoutGroup": {"padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}, "childAlignment": "MiddleCenter",
                                  "spacing": 8, "childControlWidth": true, "childControlHeight": true,
                                  "childForceExpandWidth": true, "childForceExpandHeight": true}},
      "children": [{"name": "Left", "components": {"RectTransform": {},
                      "Toggle": {"isOn": true, "group": {"ref": "Root/Choices"}, "targetGraphic": null}}}]},
     {"name": "Volume", "components": {"RectTransform": {},
        "Slider": {"value": 7, "minValue": 2, "maxValue": 10, "wholeNumbers": true, "direction": "TopToBottom",
                   "fillRect": {"ref": "./Fill"}, "handleRect": {"ref": "./Handle"}}},
      "children": [{"name": "Fill", "components": {"RectTransform": {}}},
                   {"name": "Handle", "components": {"RectTransform": {}}}]},
     {"name": "List", "components": {"RectTransform": {},
        "ScrollRect": {"content": {"ref": "./Content"}, "viewport": {"ref": "."}, "horizontal": false, "vertical": true,
                       "movementType": "Clamped", "elasticity": 0.3, "inertia": false, "decelerationRate": 0.5},
        "VerticalLayoutGroup": {"spacing": 3}},
      "children": [{"name": "Content", "components": {"RectTransform": {},
        "GridLayoutGroup": {"cellSize": [50, 60], "spacing": [4, 5], "startCorner": "LowerRight", "startAxis": "Vertical",
                            "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperRight"}}}]}]},
  {"name": "World", "components": {
     "Camera": {"orthographicSize": 12, "nearClipPlane": 0.5, "farClipPlane": 300, "pixelSize": [640, 480]},
     "AudioSource": {"clip": "bell", "loop": true, "volume": 0.25},
     "SpriteRenderer": {"sprite": "tree", "color": "#00FF00", "sortingOrder": -2}}}]})";

// GoogleTest builds a new fixture object for each TEST_F, so a test may change the scene without
// affecting the next one.
class EngineComponents : public ::testing::Test, public SceneFixture {
protected:
    // Loading here means a scene that fails to load stops the test before its body runs: the
    // exception is reported as a fatal failure of SetUp. The second argument is only the file name
    // that a load error would carry; the text itself comes from memory.
    void SetUp() override { Load(kWidgets, "widgets.json"); }
};

TEST_F(EngineComponents, RectTransformCanvasAndGroup) {
    auto* rect = Get<RectTransform>("Root");
    // A fatal check, because the lines below dereference the pointer; a missing component ends
    // this test instead of crashing the whole run.
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->Pivot(), (Vector2{0, 1}));
    // Offsets are bound after the anchors, so they are kept as written.
    EXPECT_EQ(rect->OffsetMin(), (Vector2{10, 20}));
    // The four offset numbers all differ, and the maximum pair is negative, so a swap of x with y
    // or of minimum with maximum cannot pass unnoticed.
    EXPECT_EQ(rect->OffsetMax(), (Vector2{-30, -40}));
    // Picture is placed by anchoredPosition and sizeDelta where Root used offsets, so the two ways
    // of writing a rectangle are covered on separate objects and do not overwrite each other.
    auto* picture = Get<RectTransform>("Root/Picture");
    EXPECT_EQ(picture->AnchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(picture->SizeDelta(), (Vector2{70, 80}));

    auto* canvas = Get<Canvas>("Root");
    EXPECT_EQ(canvas->ReferenceResolution(), (Vector2{720, 1280}));
    EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 0.5f);
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_TRUE(canvas->OverrideSorting());
    auto* group = Get<CanvasGroup>("Root");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(group->IgnoreParentGroups());
}

TEST_F(EngineComponents, GraphicsMaskAndLayoutElement) {
    auto* image = Get<Image>("Root/Picture");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Sprite(), "coin");
    EXPECT_FLOAT_EQ(image->Color().r, 1);
    // The last two digits of #FF000080 are the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.50196. The tolerance of 1e-6 is tight enough to reject a plain 0.5.
    EXPECT_NEAR(image->Color().a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(image->RaycastTarget());
    // Enum fields are written by name in the file, so "Filled" has to arrive as the matching
    // enumerator.
    EXPECT_EQ(image->ImageType(), Image::Type::Filled);
    EXPECT_EQ(image->Method(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->FillOrigin(), 1);
    EXPECT_FALSE(image->FillClockwise());
    // A four-number list fills the vector in the order written, and four different numbers reveal
    // a shuffled one.
    EXPECT_EQ(Get<RectMask>("Root/Picture")->Padding(), (Vector4{1, 2, 3, 4}));
    auto* element = Get<LayoutElement>("Root/Picture");
    EXPECT_TRUE(element->IgnoreLayout());
    // The preferred, minimum and flexible sizes all hold different numbers, so a field registered
    // against the wrong setter shows up as the neighbour's value.
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 44);
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 55);
    EXPECT_FLOAT_EQ(element->MinWidth(), 11);
    EXPECT_FLOAT_EQ(element->MinHeight(), 12);
    EXPECT_FLOAT_EQ(element->FlexibleWidth(), 2);
    EXPECT_FLOAT_EQ(element->FlexibleHeight(), 0.5f);

    auto* text = Get<Text>("Root/Caption");
    // The markup has to survive as plain characters: GetText returns the string as written, tags
    // included, and the text's colour comes from the separate color field, which is blue and not
    // the red inside the tag.
    EXPECT_EQ(text->GetText(), "<color=#FF0000>Hi</color>");
    EXPECT_FLOAT_EQ(text->FontSize(), 20);
    EXPECT_EQ(text->Alignment(), TextAnchor::LowerRight);
    EXPECT_FALSE(text->RichText());
    EXPECT_EQ(text->Color(), (Color{0, 0, 1, 1}));
    auto* fitter = Get<ContentSizeFitter>("Root/Caption");
    // The two axes ask for different modes, so a fitter that took one value for both, or swapped
    // them, would fail.
    EXPECT_EQ(fitter->HorizontalFit(), ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(fitter->VerticalFit(), ContentSizeFitter::FitMode::MinSize);
}

TEST_F(EngineComponents, WidgetsAndTheirReferences) {
    auto* button = Get<Button>("Root/Go");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Interactable());
    // Go has an Image of its own, yet its button names the one on Root/Picture. The comparison
    // therefore proves that the written reference is used and not the graphic on the same object.
    EXPECT_EQ(button->TargetGraphic(), Get<Image>("Root/Picture"));

    auto* toggle = Get<Toggle>("Root/Choices/Left");
    auto* toggles = Get<ToggleGroup>("Root/Choices");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->Group(), toggles);
    // The file writes null for this field on purpose: null is accepted as a reference and leaves
    // the pointer empty.
    EXPECT_EQ(toggle->TargetGraphic(), nullptr);
    EXPECT_TRUE(toggles->AllowSwitchOff());
    // The toggle joined its group when it was enabled, after binding.
    ASSERT_EQ(toggles->Toggles().size(), 1u);
    // The membership is checked from the group's side too, because toggle->Group() alone would
    // only show that the field was bound, not that the group knows its toggle.
    EXPECT_EQ(toggles->Toggles()[0], toggle);

    auto* slider = Get<Slider>("Root/Volume");
    // The range is bound before the value whatever the order in the file, so 7 is not clamped to 0..1.
    EXPECT_FLOAT_EQ(slider->MinValue(), 2);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 10);
    EXPECT_TRUE(slider->WholeNumbers());
    // 7 is a whole number inside 2..10, so neither wholeNumbers nor the bound range has a reason
    // to alter it.
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    EXPECT_EQ(slider->GetDirection(), Slider::Direction::TopToBottom);
    // A reference that starts with "./" is looked up from the object holding the component. In the
    // slider on Root/Volume, "./Fill" is Root/Volume/Fill, and the field's type picks the
    // RectTransform there.
    EXPECT_EQ(slider->FillRect(), Get<RectTransform>("Root/Volume/Fill"));
    EXPECT_EQ(slider->HandleRect(), Get<RectTransform>("Root/Volume/Handle"));

    auto* scroll = Get<ScrollRect>("Root/List");
    EXPECT_EQ(scroll->Content(), Get<RectTransform>("Root/List/Content"));
    // The reference "." names the holding object itself, so the viewport is the RectTransform
    // beside the ScrollRect.
    EXPECT_EQ(scroll->Viewport(), Get<RectTransform>("Root/List"));
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_EQ(scroll->GetMovementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->Elasticity(), 0.3f);
    EXPECT_FALSE(scroll->Inertia());
    EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.5f);
}

TEST_F(EngineComponents, LayoutGroups) {
    auto* row = Get<HorizontalLayoutGroup>("Root/Choices");
    ASSERT_NE(row, nullptr);
    // Padding is written with named members, and 1, 2, 3, 4 tell the four sides apart.
    EXPECT_EQ(row->Padding().left, 1);
    EXPECT_EQ(row->Padding().right, 2);
    EXPECT_EQ(row->Padding().top, 3);
    EXPECT_EQ(row->Padding().bottom, 4);
    EXPECT_EQ(row->ChildAlignment(), TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(row->Spacing(), 8);
    EXPECT_TRUE(row->ChildControlWidth());
    EXPECT_TRUE(row->ChildControlHeight());
    EXPECT_TRUE(row->ChildForceExpandWidth());
    EXPECT_TRUE(row->ChildForceExpandHeight());
    // This group sits on the same object as the ScrollRect and sets nothing but its spacing;
    // fields left out of the file are not an error.
    EXPECT_FLOAT_EQ(Get<VerticalLayoutGroup>("Root/List")->Spacing(), 3);

    auto* grid = Get<GridLayoutGroup>("Root/List/Content");
    EXPECT_EQ(grid->CellSize(), (Vector2{50, 60}));
    EXPECT_EQ(grid->Spacing(), (Vector2{4, 5}));
    // Corner, axis, constraint and alignment are separate enums. LowerRight is a name in both the
    // corner and the text anchor enums, so it has to be resolved by the type of the field being
    // bound.
    EXPECT_EQ(grid->StartCorner(), GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->StartAxis(), GridLayoutGroup::StartAxisKind::Vertical);
    EXPECT_EQ(grid->Constraint(), GridLayoutGroup::ConstraintKind::FixedColumnCount);
    EXPECT_EQ(grid->ConstraintCount(), 3);
    EXPECT_EQ(grid->ChildAlignment(), TextAnchor::UpperRight);
}

TEST_F(EngineComponents, CameraAudioAndSprite) {
    auto* camera = Get<Camera>("World");
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 300);
    // One field, pixelSize, feeds both getters: [640, 480] gives a width of 640 and a height of
    // 480.
    EXPECT_FLOAT_EQ(camera->PixelWidth(), 640);
    EXPECT_FLOAT_EQ(camera->PixelHeight(), 480);
    auto* audio = Get<AudioSource>("World");
    EXPECT_EQ(audio->Clip().name, "bell");
    EXPECT_TRUE(audio->Loop());
    EXPECT_FLOAT_EQ(audio->Volume(), 0.25f);
    // Setting a clip and loop describes the source but does not start it; a freshly loaded scene
    // stays silent here.
    EXPECT_FALSE(audio->IsPlaying());
    auto* sprite = Get<SpriteRenderer>("World");
    EXPECT_EQ(sprite->Sprite(), "tree");
    // Six hexadecimal digits carry no alpha, so #00FF00 is expected with an alpha of 1.
    EXPECT_EQ(sprite->Color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(sprite->SortingOrder(), -2);
}

TEST(EngineComponentNames, EveryEngineComponentIsRegistered) {
    ComponentRegistry r;
    // This registry is filled by the engine's own registration alone, without the test components,
    // so a name found here was put there by that call.
    RegisterEngineComponents(r);
    // The list is kept by hand, so a new engine component is covered only once its name is added.
    // The check in the loop is not fatal, and one run therefore reports all the missing names.
    for (const char* name : {"RectTransform", "Canvas", "CanvasGroup", "Image", "Text", "SpriteRenderer", "Button",
                             "Toggle", "ToggleGroup", "ScrollRect", "Slider", "HorizontalLayoutGroup",
                             "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement", "ContentSizeFitter", "RectMask",
                             "AudioSource", "Camera"})
        EXPECT_NE(r.Find(name), nullptr) << name;
}

}  // namespace
