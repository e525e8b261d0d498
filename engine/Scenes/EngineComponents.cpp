// Field names are the lowerCamel forms of the getters; fields bind in the order written here, which is the order
// the setters need (anchors before offsets, range before value).
#include "engine/Scenes/EngineComponents.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/RenderingComponents.h"
#include "engine/Scenes/WorldComponents.h"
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

namespace Engine {
namespace {

// Stores one name table for each enum, keyed by the enum's type. The strings are what scene files
// spell, and they are separate from the C++ enumerators: renaming an enumerator leaves the files
// valid, changing a string does not. Registering a field never consults these tables, so their
// place before the components is not a requirement of the registry.
void RegisterEnums(ComponentRegistry& r) {
    r.RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                {"UpperCenter", TextAnchor::UpperCenter},
                                {"UpperRight", TextAnchor::UpperRight},
                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                {"MiddleRight", TextAnchor::MiddleRight},
                                {"LowerLeft", TextAnchor::LowerLeft},
                                {"LowerCenter", TextAnchor::LowerCenter},
                                {"LowerRight", TextAnchor::LowerRight}});
    r.RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple},
                                 {"Sliced", Image::Type::Sliced},
                                 {"Tiled", Image::Type::Tiled},
                                 {"Filled", Image::Type::Filled}});
    r.RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                       {"Vertical", Image::FillMethod::Vertical},
                                       {"Radial90", Image::FillMethod::Radial90},
                                       {"Radial180", Image::FillMethod::Radial180},
                                       {"Radial360", Image::FillMethod::Radial360}});
    r.RegisterEnum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                       {"RightToLeft", Slider::Direction::RightToLeft},
                                       {"BottomToTop", Slider::Direction::BottomToTop},
                                       {"TopToBottom", Slider::Direction::TopToBottom}});
    // "UpperLeft" also appears in the TextAnchor table. The two do not clash, because a lookup
    // starts from the enum type and not from the name.
    r.RegisterEnum<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                             {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                             {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                             {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    r.RegisterEnum<GridLayoutGroup::StartAxisKind>({{"Horizontal", GridLayoutGroup::StartAxisKind::Horizontal},
                                                    {"Vertical", GridLayoutGroup::StartAxisKind::Vertical}});
    r.RegisterEnum<GridLayoutGroup::ConstraintKind>({{"Flexible", GridLayoutGroup::ConstraintKind::Flexible},
                                                     {"FixedColumnCount", GridLayoutGroup::ConstraintKind::FixedColumnCount},
                                                     {"FixedRowCount", GridLayoutGroup::ConstraintKind::FixedRowCount}});
    r.RegisterEnum<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                                {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    r.RegisterEnum<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                              {"Elastic", ScrollRect::MovementType::Elastic},
                                              {"Clamped", ScrollRect::MovementType::Clamped}});
}

// Adds the fields that come from Graphic to any type derived from it; Field's base-class
// constraint turns another T into a compile error. The handle is taken by reference, so callers
// keep it in a variable, and calling this first puts these two fields ahead of the type's own in
// binding order.
template <class T>
void GraphicFields(ComponentType<T>& t) {
    t.Field("color", &Graphic::SetColor).Field("raycastTarget", &Graphic::SetRaycastTarget);
}

// The same pattern for types derived from Selectable: Button, Toggle and Slider.
template <class T>
void SelectableFields(ComponentType<T>& t) {
    t.Field("interactable", &Selectable::SetInteractable).Field("targetGraphic", &Selectable::SetTargetGraphic);
}

// Shared by the row, column and grid layouts. Spacing is left out because the grid takes its
// setter from a different class than the other two.
template <class T>
void LayoutGroupFields(ComponentType<T>& t) {
    t.Field("padding", &LayoutGroup::SetPadding).Field("childAlignment", &LayoutGroup::SetChildAlignment);
}

// Takes the handle by value so that the temporary returned by Register can be passed straight in.
// The copy points to the same TypeEntry, so the fields still land in the registry.
template <class T>
void RowFields(ComponentType<T> t) {
    LayoutGroupFields(t);
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}

}  // namespace

// Fills the registry only; no component is created here. Run it once for each registry: a second
// run throws std::logic_error at the first enum, since names and enum types may be registered only
// once. Nothing is rolled back on a throw, so whatever was added before it stays registered.
void RegisterEngineComponents(ComponentRegistry& r) {
    RegisterEnums(r);

    // Registration order decides the result when a file gives overlapping values: anchoredPosition
    // and sizeDelta are applied first, offsetMin and offsetMax after them, wherever the keys stand
    // in the file. Moving a line here can therefore change how an existing scene loads.
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Field("sizeDelta", &RectTransform::SetSizeDelta)
        .Field("offsetMin", &RectTransform::SetOffsetMin)
        .Field("offsetMax", &RectTransform::SetOffsetMax);

    r.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
        .Field("sortingOrder", &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::SetOverrideSorting);

    // Field names need to be unique only within one type, so "interactable" here is independent of
    // the field that SelectableFields adds.
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

    // Kept in a variable because GraphicFields needs an lvalue. The handle is just a pointer to
    // the entry, and its fields may be added over several statements.
    auto image = r.Register<Image>("Image");
    GraphicFields(image);
    image.Field("sprite", &Image::SetSprite)
        .Field("imageType", &Image::SetImageType)
        .Field("fillMethod", &Image::SetFillMethod)
        .Field("fillAmount", &Image::SetFillAmount)
        .Field("fillOrigin", &Image::SetFillOrigin)
        .Field("fillClockwise", &Image::SetFillClockwise);

    auto text = r.Register<Text>("Text");
    GraphicFields(text);
    text.Field("text", &Text::SetText)
        .Field("fontSize", &Text::SetFontSize)
        .Field("alignment", &Text::SetAlignment)
        .Field("richText", &Text::SetRichText)
        .Field("wordWrap", &Text::SetWordWrap);

    // Uses its own SetColor instead of GraphicFields, so "raycastTarget" is not a field of this
    // type.
    r.Register<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::SetColor)
        .Field("sortingOrder", &SpriteRenderer::SetSortingOrder);

    // Button adds nothing of its own; its fields are the two from SelectableFields.
    auto button = r.Register<Button>("Button");
    SelectableFields(button);

    // The state is applied before the group, so isOn is set while the group named in the file has
    // not been assigned yet.
    auto toggle = r.Register<Toggle>("Toggle");
    SelectableFields(toggle);
    // Loading is not a change the player made: no value event.
    toggle.Field("isOn", &Toggle::SetIsOnWithoutNotify).Field("group", &Toggle::SetGroup);

    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);

    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::SetContent)
        .Field("viewport", &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::SetVertical)
        .Field("movementType", &ScrollRect::SetMovementType)
        .Field("elasticity", &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::SetDecelerationRate);

    auto slider = r.Register<Slider>("Slider");
    SelectableFields(slider);
    // With minValue 10, maxValue 20 and value 15, the setters run as 10, 20, then 15, even if the
    // file lists value first. wholeNumbers also comes before value, so the value arrives when the
    // range and the rounding choice are both in place. As with Toggle, the value goes through the
    // setter without notification.
    slider.Field("minValue", &Slider::SetMinValue)
        .Field("maxValue", &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::SetWholeNumbers)
        .Field("direction", &Slider::SetDirection)
        .Field("fillRect", &Slider::SetFillRect)
        .Field("handleRect", &Slider::SetHandleRect)
        .Field("value", &Slider::SetValueWithoutNotify);

    // Both types get the same keys from the same base-class setters, so a field added to RowFields
    // appears in both.
    RowFields(r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    RowFields(r.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));

    // "spacing" can be registered here without a duplicate error because LayoutGroupFields does
    // not add it.
    auto grid = r.Register<GridLayoutGroup>("GridLayoutGroup");
    LayoutGroupFields(grid);
    grid.Field("cellSize", &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::SetSpacing)
        .Field("startCorner", &GridLayoutGroup::SetStartCorner)
        .Field("startAxis", &GridLayoutGroup::SetStartAxis)
        .Field("constraint", &GridLayoutGroup::SetConstraint)
        .Field("constraintCount", &GridLayoutGroup::SetConstraintCount);

    r.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::SetIgnoreLayout)
        .Field("minWidth", &LayoutElement::SetMinWidth)
        .Field("minHeight", &LayoutElement::SetMinHeight)
        .Field("preferredWidth", &LayoutElement::SetPreferredWidth)
        .Field("preferredHeight", &LayoutElement::SetPreferredHeight)
        .Field("flexibleWidth", &LayoutElement::SetFlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::SetFlexibleHeight);

    r.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::SetHorizontalFit)
        .Field("verticalFit", &ContentSizeFitter::SetVerticalFit);

    r.Register<RectMask>("RectMask").Field("padding", &RectMask::SetPadding);

    // The file holds the clip's name, so a lambda reads a string and passes the result of
    // AudioClip::Named to SetClip. The lookup happens when a component is bound, not when the type
    // is registered.
    r.Register<AudioSource>("AudioSource")
        .Field("clip", [](AudioSource& s, const FieldReader& f) { s.SetClip(AudioClip::Named(f.Read<std::string>())); })
        .Field("loop", &AudioSource::SetLoop)
        .Field("volume", &AudioSource::SetVolume);

    r.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::SetOrthographicSize)
        .Field("nearClipPlane", &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::SetFarClipPlane)
        .Field("pixelSize", [](Camera& c, const FieldReader& f) {
            // SetPixelSize takes two arguments, while the setter form of Field accepts only
            // one-argument setters. The file therefore gives one Vector2, which is split here: x
            // 320 and y 180 become SetPixelSize(320, 180).
            const Vector2 size = f.Read<Vector2>();
            c.SetPixelSize(size.x, size.y);
        });

    // These calls add to the same registry, so a component name used above cannot be registered
    // again in them without a throw.
    RegisterWorldComponents(r);
    RegisterRenderingComponents(r);
}

}  // namespace Engine
