// Eased movement along a polyline.
#include "engine/World/SplineMover.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace Engine {

// StartMoving copies the points in walking order and records the distance from the start to each.
// Update turns elapsed time into an eased distance, and Place turns that into a position and a
// heading. Path, direction and speed are fixed for the run, while a new easing applies at the next
// update.
void SplineMover::StartMoving() {
    if (points_.empty()) throw std::invalid_argument("spline mover: the path has no points");
    if (!(speed_ > 0) || !std::isfinite(speed_)) throw std::invalid_argument("spline mover: speed must be positive");
    run_ = points_;
    if (backwards_) std::reverse(run_.begin(), run_.end());
    distanceAt_.assign(run_.size(), 0);
    for (std::size_t i = 1; i < run_.size(); ++i)
        distanceAt_[i] = distanceAt_[i - 1] + Vector3::Distance(run_[i - 1], run_[i]);
    duration_ = distanceAt_.back() / speed_;
    elapsed_ = 0;
    moving_ = true;
    Place(0);
}

float SplineMover::Progress() const {
    // A run without length has no fraction to give: 0 until the update that ends it, then 1.
    if (duration_ <= 0) return moving_ ? 0.0f : 1.0f;
    return Clamp01(elapsed_ / duration_);
}

Vector3 SplineMover::PointAt(float distance) const {
    // Finds the first point beyond the distance: with points at 0, 3 and 7, distance 5 gives i = 2
    // and t = 0.5.
    auto it = std::upper_bound(distanceAt_.begin(), distanceAt_.end(), distance);
    if (it == distanceAt_.end()) return run_.back();
    const std::size_t i = static_cast<std::size_t>(it - distanceAt_.begin());
    if (i == 0) return run_.front();
    const float span = distanceAt_[i] - distanceAt_[i - 1];
    const float t = span > 0 ? (distance - distanceAt_[i - 1]) / span : 1.0f;
    return Vector3::Lerp(run_[i - 1], run_[i], t);
}

void SplineMover::Place(float distance) {
    Transform& t = transform();
    const Vector3 p = PointAt(distance);
    // Face along the segment under the object: the one starting here, or the last one at the very end.
    auto it = std::upper_bound(distanceAt_.begin(), distanceAt_.end(), distance);
    std::size_t i = static_cast<std::size_t>(it - distanceAt_.begin());
    if (i >= run_.size()) i = run_.size() - 1;
    // A distance below 0 uses the first segment; with a single point i is now past the end and the
    // rotation is left alone.
    if (i == 0) i = 1;
    if (i < run_.size()) {
        const Vector3 dir = run_[i] - run_[i - 1];
        // A vertical segment gives no heading, so the object keeps its last one.
        if (dir.x * dir.x + dir.z * dir.z > 1e-12f) t.SetRotation(Quaternion::LookRotation(dir));
    }
    t.SetPosition(p);
}

void SplineMover::Update() {
    if (!moving_) return;
    elapsed_ += Time::DeltaTime();
    const float total = distanceAt_.back();
    // Tested before the division below, which a zero duration therefore never reaches.
    if (elapsed_ >= duration_) {
        Place(total);
        // Cleared before the event, so a handler can call StartMoving and the new run goes on.
        moving_ = false;
        MoveEnded.Raise();
        return;
    }
    Place(total * ApplyEase(ease_, elapsed_ / duration_));
}

}  // namespace Engine
