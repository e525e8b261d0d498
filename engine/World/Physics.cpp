// Ray casts.
#include "engine/World/Physics.h"

#include <algorithm>

namespace Engine {

// Scales the direction to unit length, as the shapes' distance formulas need, then asks each
// active collider for at most one hit and sorts the results.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    const Vector3 dir = ray.direction.Normalized();
    // The negated comparison refuses NaN as well as negative distances.
    if (dir == Vector3{} || !(maxDistance >= 0)) return hits;
    const Ray unit{ray.origin, dir};
    RaycastHit hit;
    for (const Collider* collider : Collider::Active())
        if (collider->IsAlive() && collider->Raycast(unit, maxDistance, hit)) hits.push_back(hit);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace Engine
