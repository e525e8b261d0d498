// Position, rotation and scale of a scene object relative to its parent, and the parent/child links.
// World matrices and rotations are kept and recomputed only after a change: a change of the local values or
// of the parent marks the object and everything under it; a read brings the object and its ancestors up to date.
#pragma once

#include <vector>

#include "engine/Math/Math.h"
#include "engine/Math/Matrix4x4.h"

namespace Engine {

class GameObject;

// Told when something under the transform it watches changes in a way that can move interface rectangles:
// a local position, a parent, a sibling order, or the objects and components themselves (an interface canvas
// lays out only after such a change).
class HierarchyListener {
public:
    virtual void OnHierarchyChanged() = 0;

protected:
    ~HierarchyListener() = default;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);
    // Back to the parent's origin and orientation (a pooled object taken out again starts from here).
    void ResetLocalPositionAndRotation() { SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity()); }

    Vector3 Position() const { return LocalToWorldMatrix().Translation(); }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Maps this object's space to the world and back (an axis scaled by 0 counts as unscaled on the way back).
    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

    Transform* Parent() const { return parent_; }
    // Keeps the world position when worldPositionStays, as engines do.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    // The same children as their objects, in the same order.
    const std::vector<GameObject*>& ChildObjects() const { return childObjects_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;

    // The listener told of changes at or under this transform (null for none); it must outlive the setting.
    void SetHierarchyListener(HierarchyListener* listener) { listener_ = listener; }
    HierarchyListener* GetHierarchyListener() const { return listener_; }
    // Tells the nearest listener at or above this transform that something here changed; nothing for a dead
    // object, which no longer takes part in anything.
    void NotifyHierarchyChanged() const;

private:
    void MarkDirty();
    void UpdateWorld() const;
    void UpdateInverse() const;
    void DetachFromParent();
    void AttachAt(std::size_t index);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<GameObject*> childObjects_;
    HierarchyListener* listener_ = nullptr;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};

    // Kept world values; a dirty object's descendants are all dirty too.
    mutable Matrix4x4 localToWorld_{};
    mutable Matrix4x4 worldToLocal_{};
    mutable Quaternion worldRotation_{};
    mutable bool worldDirty_ = false;
    mutable bool inverseDirty_ = false;
};

}  // namespace Engine
