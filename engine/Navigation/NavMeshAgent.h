// A walker on the navigation mesh: it asks its NavigationSystem for a path once per destination and then follows
// the path's corners over the floor plane at its speed, facing where it walks, until it is within its stopping
// distance of the end.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"
#include "engine/Navigation/NavMeshPath.h"

namespace Engine {

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance > 0 ? distance : 0; }

    // Asks for a path from where the agent stands; it is answered at the system's next step. False when the agent
    // is not enabled on an object active in the hierarchy, or no navigation system serves it.
    bool SetDestination(Vector3 target);
    // Follows a path computed earlier, from the agent's position to its first corner and on. False (and no path)
    // for an invalid or empty path.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();

    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return !corners_.empty(); }
    // Along the path from the agent to its end; +infinity while it is not known (no path, pending or invalid).
    float remainingDistance() const { return remaining_; }
    NavMeshPathStatus pathStatus() const { return status_; }
    Vector3 destination() const { return destination_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    void Follow(const std::vector<Vector3>& corners, NavMeshPathStatus status);
    void Advance(float dt);
    void FaceLeg();

    NavigationSystem* system_ = nullptr;
    std::size_t slot_ = 0;

    float speed_ = 3.5f;
    float stoppingDistance_ = 0;
    bool isStopped_ = false;
    bool pathPending_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    float remaining_ = std::numeric_limits<float>::infinity();
    Vector3 destination_{};

    std::vector<Vector3> corners_;
    std::vector<float> lengthAfter_;  // path length from corner i to the end
    std::size_t next_ = 0;            // the corner walked towards
    Vector3 position_{};
    Quaternion facing_{};
};

}  // namespace Engine
