// Scroll view bounds, normalized position and dragging.
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Engine {

namespace {

// Scrolls by measuring the view and the content as boxes in the viewport's space and shifting the
// content's anchored position. GetBounds measures, OffsetToEnds says how far the content must go
// back to cover the view, and MoveContent applies a shift. A drag places the content relative to
// where it began; LateUpdate tracks its speed, then after the release lets the content coast,
// spring back or stop. Bounds go stale after a move, so they are measured again.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The distance shown for a pull of `over` past an end: it grows ever slower and never reaches the view's size.
float RubberDelta(float over, float viewSize) {
    // Also keeps the division below from meeting a zero size.
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 200 shows (1 - 1 / 1.275) * 200, about 43.
    const float shown = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -shown : shown;
}

// A critically damped spring from current towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of exp(-x) that stays between 0 and 1 for a positive x, so long steps
    // remain stable.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    // Without a viewport of its own the scroll view's rectangle serves as the view.
    if (RectTransform* v = viewport_.Get()) return v;
    return RectOf(&gameObject());
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& content) const {
    RectTransform* viewport = Viewport();
    RectTransform* c = content_.Get();
    if (!viewport || !c) return false;
    Engine::Rect v = viewport->Rect();
    view = {{v.x, v.y}, {v.XMax(), v.YMax()}};
    auto corners = c->WorldCorners();
    const Transform& vt = viewport->transform();
    // World corners are taken back into the viewport's space, so both boxes share its units under
    // any canvas scale. Starting from a real corner keeps the origin out of the bounds.
    Vector3 first = vt.InverseTransformPoint(corners[0]);
    content = {{first.x, first.y}, {first.x, first.y}};
    for (const Vector3& corner : corners) {
        Vector3 p = vt.InverseTransformPoint(corner);
        content.min = {std::min(content.min.x, p.x), std::min(content.min.y, p.y)};
        content.max = {std::max(content.max.x, p.x), std::max(content.max.y, p.y)};
    }
    return true;
}

float ScrollRect::Normalized(int axis) const {
    Bounds view, content;
    if (!GetBounds(view, content)) return 0;
    float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    // Content that fits has no range to divide by, so the result is just one end or the other.
    if (hidden <= 0.0001f) return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    // 0 shows the left or bottom end and 1 the right or top: content 500 long in a view of 200
    // hides 300, and with its start 150 before the view's the result is 0.5.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Bounds view, content;
    if (!GetBounds(view, content)) return;
    float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    // Content that fits stays where it is, and no event is raised.
    if (hidden <= 0) return;
    Vector2 delta;
    // Solves Normalized for the content's start: view start 0, 300 hidden and value 0.5 want it at
    // -150.
    At(delta, axis) = (At(view.min, axis) - value * hidden) - At(content.min, axis);
    MoveContent(delta);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis moves and raises the event by itself, so a listener can run between the two.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* viewport = Viewport();
    RectTransform* c = content_.Get();
    if (!viewport || !c || delta == Vector2{}) return;
    viewport->SyncChain();
    const Transform& vt = viewport->transform();
    // Delta is in the viewport's units, but the anchored position is in those of the content's
    // parent. Converting two points and subtracting drops the translation and keeps rotation and
    // scale.
    Vector3 w0 = vt.TransformPoint({0, 0, 0});
    Vector3 w1 = vt.TransformPoint({delta.x, delta.y, 0});
    const Transform* parent = c->transform().Parent();
    Vector3 l0 = parent ? parent->InverseTransformPoint(w0) : w0;
    Vector3 l1 = parent ? parent->InverseTransformPoint(w1) : w1;
    c->SetAnchoredPosition(c->AnchoredPosition() + Vector2{l1.x - l0.x, l1.y - l0.y});
}

Vector2 ScrollRect::OffsetToEnds(const Bounds& view, const Bounds& content, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Free(axis)) continue;
        // Tests the place after delta, so callers can check a move before making it.
        float min = At(content.min, axis) + At(delta, axis);
        float max = At(content.max, axis) + At(delta, axis);
        const float viewSize = At(view.max, axis) - At(view.min, axis);
        // Short content counts as long as the view, grown about its pivot: a list pivoted at its top rests at
        // the top of the view.
        if (max - min < viewSize) {
            const float pivot = content_.Get() ? At(content_.Get()->Pivot(), axis) : 0.5f;
            const float missing = viewSize - (max - min);
            // Content 120 long in a view of 200 lacks 80: pivot 1 extends it wholly downwards,
            // pivot 0.5 by 40 each way.
            min -= missing * pivot;
            max += missing * (1 - pivot);
        }
        // By now the content is at least as long as the view, so it can fall short of one end at
        // most and a single offset per axis is enough.
        if (axis == 0) {
            if (min > At(view.min, axis))
                At(offset, axis) = At(view.min, axis) - min;
            else if (max < At(view.max, axis))
                At(offset, axis) = At(view.max, axis) - max;
        } else {
            if (max < At(view.max, axis))
                At(offset, axis) = At(view.max, axis) - max;
            else if (min > At(view.min, axis))
                At(offset, axis) = At(view.min, axis) - min;
        }
    }
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    RectTransform* viewport = Viewport();
    Bounds view, content;
    if (!viewport || !GetBounds(view, content)) return;
    dragging_ = true;
    // Taking hold of the content stops any coasting.
    velocity_ = {};
    // From the press, so the content follows the pointer from where it went down.
    pointerStart_ = viewport->ScreenToLocal(data.pressPosition);
    contentStart_ = content.min;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    // After being disabled in mid-drag, OnDrag does nothing until a new drag begins.
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !dragging_) return;
    RectTransform* viewport = Viewport();
    Bounds view, content;
    if (!viewport || !GetBounds(view, content)) return;
    Vector2 pointer = viewport->ScreenToLocal(data.position) - pointerStart_;
    if (!horizontal_) pointer.x = 0;
    if (!vertical_) pointer.y = 0;
    // Measured from the start of the drag, not added up move by move, so resistance at an end does
    // not build up and the content meets the pointer again on the way back.
    Vector2 target = contentStart_ + pointer;
    Vector2 delta = target - content.min;
    const Vector2 offset = OffsetToEnds(view, content, delta);
    for (int axis = 0; axis < 2; ++axis) {
        if (At(offset, axis) == 0) continue;
        // Goes back to the end, then out again by the damped distance: 100 past the end in a view
        // of 200 has offset -100, and 100 - 100 + 43 leaves about 43. Other types stop at the end,
        // and for Unrestricted the offset is zero.
        if (movementType_ == MovementType::Elastic)
            At(delta, axis) +=
                At(offset, axis) - RubberDelta(At(offset, axis), At(view.max, axis) - At(view.min, axis));
        else
            At(delta, axis) += At(offset, axis);
    }
    // Zeroing the pointer is not enough: content that moved on a locked axis since the drag began
    // would be pulled back to its start.
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    if (delta == Vector2{}) return;
    MoveContent(delta);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::LateUpdate() {
    Bounds view, content;
    if (!GetBounds(view, content)) return;
    // Unscaled time keeps scrolling alive while the game's time is stopped, and the cap prevents a
    // jump after a long frame.
    const float dt = std::min(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime);
    // The drag's speed below divides by dt.
    if (dt <= 0) return;
    if (dragging_) {
        // The drag's velocity, smoothed over a few frames, is what a release sets moving.
        if (inertia_ && hasPrevious_) {
            // Speed comes from how far the content really moved, so resistance at the ends slows
            // it. At dt 0.02 the new sample weighs 0.2.
            const Vector2 now = (content.min - previousMin_) * (1 / dt);
            velocity_ = Vector2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
        }
    } else {
        const Vector2 offset = OffsetToEnds(view, content, {});
        Vector2 delta;
        for (int axis = 0; axis < 2; ++axis) {
            if (!Free(axis)) {
                At(velocity_, axis) = 0;
                continue;
            }
            float& speed = At(velocity_, axis);
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                const float from = At(content.min, axis);
                // Speed is passed by reference, so the spring carries on from the speed of the
                // release and keeps its state between frames.
                const float to = SmoothDamp(from, from + At(offset, axis), speed, elasticity_, dt);
                // Below one unit per second the motion is cut off, as decay alone would never
                // quite reach zero.
                if (std::fabs(speed) < 1) speed = 0;
                At(delta, axis) = to - from;
            } else if (inertia_) {
                // The rate is what remains after one second, whatever the frame rate: 0.25 over
                // half a second leaves a factor of 0.5.
                speed *= std::pow(decelerationRate_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(delta, axis) = speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Checks the planned step, so the content lands on the end within this frame, and the
            // speed into that end is dropped.
            const Vector2 back = OffsetToEnds(view, content, delta);
            delta = delta + back;
            if (back.x != 0) velocity_.x = 0;
            if (back.y != 0) velocity_.y = 0;
        }
        if (!(delta == Vector2{})) {
            MoveContent(delta);
            onValueChanged.Raise(NormalizedPosition());
            // The stored start must include this frame's move; otherwise the first sample of a new
            // drag would count it as drag speed.
            GetBounds(view, content);
        }
    }
    previousMin_ = content.min;
    hasPrevious_ = true;
}

}  // namespace Engine
