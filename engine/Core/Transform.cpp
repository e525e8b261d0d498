// Transform hierarchy arithmetic, the kept world matrices and the children lists.
#include "engine/Core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/GameObject.h"

namespace Engine {

// The early return relies on updates cleaning the parent before the child. With only one flag set,
// a descendant may still be clean on the other count, so the walk goes on.
void Transform::MarkDirty() {
    // A node already dirty on both counts has a dirty subtree: nothing below can be clean.
    if (worldDirty_ && inverseDirty_) return;
    worldDirty_ = true;
    inverseDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        // The parent goes on the left, so a point passes through the local transform first. Under
        // an unrotated, unscaled parent at x = 10, local x = 2 lands at world x = 12.
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

void Transform::UpdateInverse() const {
    if (!inverseDirty_) return;
    Matrix4x4 local = Matrix4x4::InverseTRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateInverse();
        // Inverting a product reverses its order, so here the parent's matrix goes on the right.
        worldToLocal_ = local * parent_->worldToLocal_;
    } else {
        worldToLocal_ = local;
    }
    inverseDirty_ = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    UpdateInverse();
    return worldToLocal_;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
    NotifyHierarchyChanged();
}

// Marks the matrices stale but, unlike a position change, does not call the listener.
void Transform::SetLocalRotation(Quaternion q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    // Rotation goes first because the position setter notifies, and the listener then sees both
    // new values. If the position is unchanged, no notification is sent.
    SetLocalRotation(q);
    SetLocalPosition(p);
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. About one
    // shared axis, parent 30 degrees and world 50 give local 20.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

// A transform counts as its own child here, which also makes SetParent reject itself. A null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Only the nearest listener is called, starting with this transform's own.
void Transform::NotifyHierarchyChanged() const {
    if (!owner_->IsAlive()) return;
    for (const Transform* t = this; t; t = t->parent_)
        if (t->listener_) {
            t->listener_->OnHierarchyChanged();
            return;
        }
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    // The two child lists run in parallel by index. This erase comes first because erasing from
    // siblings invalidates the iterator that gives the index.
    parent_->childObjects_.erase(parent_->childObjects_.begin() + (it - siblings.begin()));
    siblings.erase(it);
}

// Needs parent_ already set.
void Transform::AttachAt(std::size_t index) {
    auto& siblings = parent_->children_;
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    parent_->childObjects_.insert(parent_->childObjects_.begin() + static_cast<std::ptrdiff_t>(index), owner_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) throw std::invalid_argument("a transform cannot become a child of its own child");
    // World pose must be read before the parent changes.
    Vector3 world = Position();
    Quaternion worldRotation = Rotation();
    if (parent_) {
        // The old chain is told while this child is still listed there; the final call reaches the
        // new chain.
        if (owner_->IsAlive()) parent_->NotifyHierarchyChanged();
        DetachFromParent();
    }
    parent_ = parent;
    if (parent_) AttachAt(parent_->children_.size());
    MarkDirty();
    // Position and rotation are restored, but local scale is kept, so world scale can change.
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRotation);
    }
    NotifyHierarchyChanged();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    DetachFromParent();
    // The clamp uses the count after removal. Among three children, index 5 becomes 2, the last
    // place.
    AttachAt(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(parent_->children_.size()))));
    NotifyHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace Engine
