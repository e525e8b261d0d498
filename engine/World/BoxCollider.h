// A box for ray casts: center and size in the object's space, turned and scaled with the object.
#pragma once

#include "engine/World/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
