// A sphere for ray casts: center in the object's space; the radius grows with the object's largest scale.
#pragma once

#include "engine/World/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

}  // namespace Engine
