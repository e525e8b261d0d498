// Scroll view: a content rectangle moved inside a viewport by dragging. Its ends are elastic by default: the
// content can be pulled past them with growing resistance and springs back after the release; a released drag
// keeps moving with its velocity and slows down (inertia). Content shorter than the viewport rests where its
// pivot puts it (a list pivoted at its top, at the top of the view). The motion after a release runs in the late update, on
// the unscaled frame time, so a paused game still scrolls.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Unrestricted: no ends; Elastic: ends that give and spring back; Clamped: hard ends.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Raised with the normalized position after the content moved.
    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    // Seconds the spring takes, about, to bring pulled content back to an end.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v < 0 ? 0 : v; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // The part of the velocity that is left after one second of free motion (0..1).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = Clamp01(v); }
    // Viewport units a second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Stops the motion after a release.
    void StopMovement() { velocity_ = {}; }

    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    bool Dragging() const { return dragging_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    // Content and viewport bounds in the viewport's own space.
    bool GetBounds(Bounds& view, Bounds& content) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    // Moves the content by delta in the viewport's space.
    void MoveContent(Vector2 delta);
    // How far the content's lower left corner must move, in the viewport's space, to be inside the ends once
    // it has moved by delta (zero on a free axis and without ends).
    Vector2 OffsetToEnds(const Bounds& view, const Bounds& content, Vector2 delta) const;
    bool Free(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vector2 velocity_;
    Vector2 pointerStart_;  // the pointer at the press, in the viewport's space
    Vector2 contentStart_;  // the content's lower left corner then
    Vector2 previousMin_;   // the content's lower left corner at the last late update
    bool hasPrevious_ = false;
};

}  // namespace Engine
