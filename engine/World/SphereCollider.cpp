// Ray against a sphere.
#include "engine/World/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"

namespace Engine {

// Puts the ray into the sphere's equation, t * t + 2 * b * t + c = 0 for a unit direction, and
// takes the smaller root as the entry.
bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 s = WorldScale();
    const float r = radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 oc = ray.origin - transform().TransformPoint(center_);
    const float b = Vector3::Dot(oc, ray.direction);
    const float c = oc.SqrMagnitude() - r * r;
    if (c <= 0) return false;  // starts inside
    const float disc = b * b - c;
    if (disc < 0) return false;
    // Aimed at a centre 5 away with radius 1: b is -5, c is 24, disc is 1 and enter is 4.
    const float enter = -b - std::sqrt(disc);
    if (enter < 0 || enter > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    return true;
}

}  // namespace Engine
