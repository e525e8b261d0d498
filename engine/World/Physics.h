// Ray casts against the active colliders.
#pragma once

#include <limits>
#include <vector>

#include "engine/Math/Ray.h"
#include "engine/World/Collider.h"

namespace Engine {

class Physics {
public:
    // Every collider the ray enters within maxDistance, nearest first; equal distances keep the colliders' order.
    // The direction need not be unit length; distances are in world units.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace Engine
