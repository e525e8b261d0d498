// Anchor and pivot arithmetic of interface rectangles.
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Runtime.h"

namespace Engine {

namespace {
// Keeps two records of a place in step: the anchored position and the transform's local position.
// Pull takes over a transform that moved since the last write, and Push writes the position worked
// out from the anchors. Setters go through Edit, which wraps a change in that pair and reports a
// real difference to the hierarchy. Sizes are worked out on demand up the chain of parents, so a
// parent's resize counts at once, while the transforms follow at the next sync. World queries
// therefore call SyncChain first.
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace

void MarkLayoutChanged(const Component& c) {
    if (c.IsAttached()) c.transform().NotifyHierarchyChanged();
}

template <class F>
void RectTransform::Edit(F change) {
    // Pull must come before the change: a direct move is converted with the old anchors and pivot,
    // and Push would otherwise overwrite it.
    Pull();
    const Shape before = CurrentShape();
    change();
    Push();
    // Setting a value that is already there reports nothing. The snapshot is taken after Pull, so
    // a direct move taken over here does not count as a change either.
    if (!(CurrentShape() == before)) MarkLayoutChanged(*this);
}

RectTransform* RectOf(const GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

GameObject* CreateUIObject(const std::string& name, GameObject* parent) {
    GameObject* object = CreateObject(name, parent);
    object->AddComponent<RectTransform>();
    return object;
}

RectTransform* RectTransform::ParentRect() const { return RectOf(gameObject().Parent()); }

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

// Anchors that are apart stretch with the parent: parent width 400, anchors 0 and 1 and size delta
// -20 give 380. Anchors that coincide leave just the size delta.
Vector2 RectTransform::Size() const { return Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_; }

Engine::Rect RectTransform::Rect() const {
    Vector2 size = Size();
    return Engine::Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Engine::Rect p = parent->Rect();
    return {p.x + Lerp(anchorMin_.x, anchorMax_.x, pivot_.x) * p.width,
            p.y + Lerp(anchorMin_.y, anchorMax_.y, pivot_.y) * p.height};
}

void RectTransform::Pull() const {
    Vector2 local = XY(transform().LocalPosition());
    if (!pushed_) {
        // First use: a place the transform was given before the rectangle existed is kept.
        pushed_ = true;
        lastPushed_ = local;
        // A transform still at the origin counts as not placed, so the anchored position is kept.
        if (local == Vector2{}) return;
        anchoredPosition_ = local - AnchorReference();
        return;
    }
    // Compares with the last written place, not with the place the anchors now give: after a
    // parent's resize the two differ, yet nobody moved the transform.
    if (local == lastPushed_) return;
    // Someone moved the transform directly (or re-parented it keeping its world position): that place wins.
    anchoredPosition_ = local - AnchorReference();
    lastPushed_ = local;
}

void RectTransform::Push() const {
    Vector3 current = transform().LocalPosition();
    Vector2 p = AnchorReference() + anchoredPosition_;
    // Layout works in the plane, so the transform's own z is carried over.
    transform().SetLocalPosition({p.x, p.y, current.z});
    lastPushed_ = p;
    pushed_ = true;
}

void RectTransform::SyncTransform() const {
    Pull();
    Push();
}

void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    // The chain ends at the first ancestor without a RectTransform; rectangles above such a gap
    // are not synced.
    for (const RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncTransform();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Edit([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Edit([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Edit([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    Edit([&] { pivot_ = v; });
}

Vector2 RectTransform::AnchoredPosition() const {
    Pull();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Edit([&] { anchoredPosition_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Edit([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    Edit([&] {
        // Moves the lower-left corner and leaves the upper-right one. At position 0, size 100 and
        // pivot 0.5 the offset is -50; setting -30 gives size 80 and position 10, and the far
        // corner stays at 10 + 40 = 50.
        Vector2 offset = v - (anchoredPosition_ - Mul(sizeDelta_, pivot_));
        sizeDelta_ -= offset;
        anchoredPosition_ += Mul(offset, Vector2::One() - pivot_);
    });
}

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMax(Vector2 v) {
    Edit([&] {
        // The mirror case: the size grows by the offset and the position by the pivot's share of
        // it, which holds the lower-left corner still.
        Vector2 offset = v - (anchoredPosition_ + Mul(sizeDelta_, Vector2::One() - pivot_));
        sizeDelta_ += offset;
        anchoredPosition_ += Mul(offset, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Edit([&] {
        Vector2 parent = ParentSize();
        // Solves Size() for the size delta: a target of 300 in a parent 400 wide with anchors 0
        // and 1 stores -100.
        if (axis == Axis::Horizontal)
            sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
        else
            sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    });
}

Vector3 RectTransform::LocalPosition() const {
    Pull();
    // Worked out afresh instead of read from the transform, which may lag behind a parent's
    // resize.
    Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, transform().LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Pull();
    const Vector2 before = anchoredPosition_;
    anchoredPosition_ = Vector2{p.x, p.y} - AnchorReference();
    transform().SetLocalPosition(p);
    // Records our own write, so the next Pull does not take it for a move from outside.
    lastPushed_ = {p.x, p.y};
    if (!(anchoredPosition_ == before)) MarkLayoutChanged(*this);
}

Vector3 RectTransform::LocalScale() const { return transform().LocalScale(); }
void RectTransform::SetLocalScale(Vector3 s) { transform().SetLocalScale(s); }

float RectTransform::ZRotation() const {
    float z = transform().LocalEulerAngles().z;
    // Gives a signed angle: 350 becomes -10, while 180 stays 180.
    return z > 180.0f ? z - 360.0f : z;
}

void RectTransform::SetZRotation(float degrees) {
    Vector3 e = transform().LocalEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, degrees});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    SyncChain();
    Engine::Rect r = Rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

Engine::Rect RectTransform::WorldRect() const {
    auto c = WorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Engine::Rect{minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    SyncChain();
    return XY(transform().InverseTransformPoint({screen.x, screen.y, 0}));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // A rectangle flattened to nothing on an axis covers no point (the inverse would divide by zero).
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        Vector3 s = t->LocalScale();
        // One zero scale on any ancestor is enough to flatten the rectangle, so the whole
        // transform chain is checked, not just the part with rectangles.
        if (s.x == 0 || s.y == 0) return false;
    }
    return Rect().Contains(ScreenToLocal(screen));
}

}  // namespace Engine
