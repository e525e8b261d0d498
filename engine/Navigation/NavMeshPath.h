// A computed walk: its corners from start to end and whether it reaches the asked-for end.
#pragma once

#include <utility>
#include <vector>

#include "engine/Math/Math.h"

namespace Engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// Kept by value, so a path computed once can be handed to any number of agents later.
class NavMeshPath {
public:
    NavMeshPath() = default;
    NavMeshPath(std::vector<Vector3> corners, NavMeshPathStatus status)
        : corners_(std::move(corners)), status_(status) {}

    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    // Forgets the corners; the path reads as invalid.
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    // Length over the floor plane (x and z), as agents walk it.
    float Length() const;

private:
    friend class NavigationSystem;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// Distance between two points over the floor plane.
inline float FloorDistance(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace Engine
