// Path following over the floor plane.
#include "engine/Navigation/NavMeshAgent.h"

#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavigationSystem.h"

namespace Engine {

namespace {
// Walks an agent along a list of corners. SetDestination queues a request with the navigation
// system, while SetPath hands ready corners straight to Follow, which prepares the distances that
// Advance then consumes step by step. Distances ignore height. The agent's own position_ is the
// reference during a walk and the transform is only written from it, so outside moves are
// overwritten by the next step that walks.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kOnCorner = 1e-4f;
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // The system is told before the agent's memory goes, since it was registered by raw pointer.
    if (system_) system_->Unregister(this);
}

void NavMeshAgent::OnEnable() {
    if (NavigationSystem* nav = NavigationSystem::Of(Runtime::Current())) nav->Register(this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Unregister(this);
    // Disabling drops the path, so a re-enabled agent stands still until it is given a new one.
    ResetPath();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    // The old path ends here, even when the request is then refused, so the agent does not keep
    // walking it while waiting.
    ResetPath();
    if (!system_) return false;
    pathPending_ = true;
    system_->RequestPath(this);
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    ResetPath();
    if (path.status() == NavMeshPathStatus::PathInvalid || path.corners().empty()) return false;
    destination_ = path.corners().back();
    Follow(path.corners(), path.status());
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    lengthAfter_.clear();
    next_ = 0;
    pathPending_ = false;
    remaining_ = kInfinity;
    status_ = NavMeshPathStatus::PathInvalid;
}

// Needs at least one corner: n - 1 and corners_[next_] have no meaning for an empty list. SetPath
// checks this before calling.
void NavMeshAgent::Follow(const std::vector<Vector3>& corners, NavMeshPathStatus status) {
    corners_ = corners;
    status_ = status;
    const std::size_t n = corners_.size();
    lengthAfter_.assign(n, 0);
    // Summed from the end backwards: corners (0,0,0), (3,0,0), (3,0,4) give 7, 4, 0.
    for (std::size_t i = n - 1; i-- > 0;) lengthAfter_[i] = lengthAfter_[i + 1] + FloorDistance(corners_[i], corners_[i + 1]);
    // The agent keeps its own position while it walks, so what it reports cannot drift from what it wrote.
    position_ = transform().Position();
    next_ = 0;
    while (next_ + 1 < n && FloorDistance(position_, corners_[next_]) < kOnCorner) ++next_;
    remaining_ = FloorDistance(position_, corners_[next_]) + lengthAfter_[next_];
    FaceLeg();
}

void NavMeshAgent::FaceLeg() {
    Vector3 dir = corners_[next_] - position_;
    // Too close to the corner to give a direction: use the leg that led here, or keep the current
    // rotation if there is none.
    if (dir.x * dir.x + dir.z * dir.z < kOnCorner * kOnCorner) {
        if (next_ == 0) {
            facing_ = transform().Rotation();
            return;
        }
        dir = corners_[next_] - corners_[next_ - 1];
    }
    facing_ = Quaternion::LookRotation({dir.x, 0, dir.z});
}

void NavMeshAgent::Advance(float dt) {
    // Written as !(dt > 0) so that a NaN step is rejected too.
    if (isStopped_ || corners_.empty() || !(dt > 0)) return;
    const float allowed = remaining_ - stoppingDistance_;
    if (!(allowed > 0)) return;  // arrived
    float travel = speed_ * dt;
    // Capping at the allowed distance keeps a long step from passing the stopping point.
    const bool arrives = travel >= allowed;
    if (arrives) travel = allowed;
    if (!(travel > 0)) return;

    const std::size_t n = corners_.size();
    bool turned = false;
    while (travel > 0) {
        const Vector3 corner = corners_[next_];
        const float d = FloorDistance(position_, corner);
        // Leftover travel carries into the next leg: at speed 3.5 and dt 0.1, a corner 0.2 away
        // leaves 0.15 to walk beyond it.
        if (d <= travel) {
            position_ = corner;
            travel -= d;
            if (next_ + 1 >= n) break;
            ++next_;
            turned = true;
        } else {
            // d exceeds travel, which is positive, so there is no division by 0. Height is
            // interpolated along with x and z.
            const float k = travel / d;
            position_ = position_ + (corner - position_) * k;
            break;
        }
    }
    if (arrives && stoppingDistance_ == 0) {
        // Snaps to the last corner, because rounding in the loop may stop just short of it.
        next_ = n - 1;
        position_ = corners_.back();
        remaining_ = 0;
    } else if (arrives) {
        // Exactly the stopping distance, so "remaining minus stopping distance" reads 0 and not a rounding error.
        remaining_ = stoppingDistance_;
    } else {
        // Measured afresh instead of subtracting travel, so rounding errors do not add up over
        // many steps.
        remaining_ = FloorDistance(position_, corners_[next_]) + lengthAfter_[next_];
    }
    // Must follow the final position_ and next_, from which the facing is computed.
    if (turned) FaceLeg();
    Transform& t = transform();
    t.SetPosition(position_);
    t.SetRotation(facing_);
}

}  // namespace Engine
