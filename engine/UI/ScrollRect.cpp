// Scroll view bounds, normalized position and dragging.
#include "engine/UI/ScrollRect.h"

#include <algorithm>

#include "engine/Core/GameObject.h"

namespace Engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::Viewport() const {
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
    if (hidden <= 0.0001f) return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Bounds view, content;
    if (!GetBounds(view, content)) return;
    float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    if (hidden <= 0) return;
    Vector2 delta;
    At(delta, axis) = (At(view.min, axis) - value * hidden) - At(content.min, axis);
    MoveContent(delta);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* viewport = Viewport();
    RectTransform* c = content_.Get();
    if (!viewport || !c || delta == Vector2{}) return;
    viewport->SyncChain();
    const Transform& vt = viewport->transform();
    Vector3 w0 = vt.TransformPoint({0, 0, 0});
    Vector3 w1 = vt.TransformPoint({delta.x, delta.y, 0});
    const Transform* parent = c->transform().Parent();
    Vector3 l0 = parent ? parent->InverseTransformPoint(w0) : w0;
    Vector3 l1 = parent ? parent->InverseTransformPoint(w1) : w1;
    c->SetAnchoredPosition(c->AnchoredPosition() + Vector2{l1.x - l0.x, l1.y - l0.y});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = true; }

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    RectTransform* viewport = Viewport();
    if (!viewport || !content_.Get()) return;
    Vector2 from = viewport->ScreenToLocal(data.position - data.delta);
    Vector2 to = viewport->ScreenToLocal(data.position);
    Vector2 delta = to - from;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    Bounds view, content;
    if (!GetBounds(view, content)) return;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
        if (hidden <= 0) {
            At(delta, axis) = 0;
            continue;
        }
        // The content keeps covering the viewport.
        float lo = At(view.max, axis) - At(content.max, axis);
        float hi = At(view.min, axis) - At(content.min, axis);
        At(delta, axis) = std::clamp(At(delta, axis), std::min(lo, hi), std::max(lo, hi));
    }
    if (delta == Vector2{}) return;
    MoveContent(delta);
    onValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine
