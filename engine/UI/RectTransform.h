// Rectangle of an interface element: anchors in the parent's rectangle, pivot, anchored position and size.
// The anchored position is the source of truth; the object's transform carries the resulting local position
// (pushed on every change and when a canvas updates), and a move made through the transform directly is taken
// over at the next read.
#pragma once

#include <array>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Math.h"

namespace Engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the pivot (as engines do).
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own space: the pivot is at the origin.
    Engine::Rect Rect() const;
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Resizes along one axis with the anchors as they are; the pivot stays in place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetWidth(float w) { SetSizeWithCurrentAnchors(Axis::Horizontal, w); }
    void SetHeight(float h) { SetSizeWithCurrentAnchors(Axis::Vertical, h); }

    // Position of the pivot in the parent's space.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 s);
    // Rotation about Z, in degrees.
    float ZRotation() const;
    void SetZRotation(float degrees);

    // The parent object's rectangle, or null at a root.
    RectTransform* ParentRect() const;
    // Size of the parent's rectangle; zero at a root, where the anchored position is the local position.
    Vector2 ParentSize() const;

    // Corners in world space (pixels under a screen canvas): lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Engine::Rect WorldRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    Vector2 ScreenToLocal(Vector2 screen) const;

    // Writes the local position into the transform (after taking over a direct move of the transform).
    void SyncTransform() const;
    // The same for this rectangle's ancestors and then itself, so world queries see the current layout.
    void SyncChain() const;

private:
    struct Shape {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const { return {anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_}; }
    // Runs a change between taking over a direct move and pushing the result, and tells the canvas above
    // when the rectangle is no longer what it was.
    template <class F>
    void Edit(F change);
    Vector2 AnchorReference() const;
    void Pull() const;
    void Push() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 lastPushed_{};
    mutable bool pushed_ = false;
};

// Tells the canvas above c's object that something its layout reads has changed there.
void MarkLayoutChanged(const Component& c);
// Sets a layout setting of c, telling the canvas above when the value is a new one.
template <class T>
void SetLayoutSetting(const Component& c, T& setting, T value) {
    if (setting == value) return;
    setting = value;
    MarkLayoutChanged(c);
}

// A new object with a rectangle, under parent when given.
GameObject* CreateUIObject(const std::string& name, GameObject* parent = nullptr);
// The rectangle of an object, or null.
RectTransform* RectOf(const GameObject* object);

}  // namespace Engine
