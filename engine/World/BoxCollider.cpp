// Ray against a turned box: the ray is taken into the box's frame and clipped by its three slabs.
#include "engine/World/BoxCollider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Core/Transform.h"

namespace Engine {

// Only the rotation and position are undone, not the scale, so distances along the ray stay in
// world units as long as its direction has unit length. One interval of distances, enter to exit,
// is narrowed slab by slab, and the ray meets the box only if it is never empty.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = transform();
    const Vector3 scale = WorldScale();
    const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    // A negative scale would otherwise swap the two faces of a slab.
    const Vector3 h{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    const Quaternion inverse = t.Rotation().Inverse();
    const Vector3 o = inverse * (ray.origin - t.TransformPoint(center_));
    const Vector3 d = inverse * ray.direction;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float ext[3] = {h.x, h.y, h.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < -ext[i] || origin[i] > ext[i]) return false;  // parallel to the slab and outside it
            continue;
        }
        float a = (-ext[i] - origin[i]) / dir[i];
        float b = (ext[i] - origin[i]) / dir[i];
        // Going down an axis the far face comes first: from 5 along -1 with half size 1, a is 6
        // and b is 4.
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) return false;
    }
    // Negative when the origin is inside the box or the box lies behind it.
    if (enter < 0 || enter > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    return true;
}

}  // namespace Engine
