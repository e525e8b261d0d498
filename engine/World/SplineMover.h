// Moves its object along a path of points (straight between them) at a speed, with an easing over the whole run,
// facing the direction it moves, and raises MoveEnded when it reaches the end.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Math/Math.h"
#include "engine/Tween/Ease.h"

namespace Engine {

class SplineMover : public Component {
public:
    const std::vector<Vector3>& Path() const { return points_; }
    // World points; the path is taken as it is when the run starts.
    void SetPath(std::vector<Vector3> points) { points_ = std::move(points); }
    // From the last point to the first.
    bool IsBackwards() const { return backwards_; }
    void SetBackwards(bool backwards) { backwards_ = backwards; }
    // Metres per second along the path (on average, when eased).
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    Ease Easing() const { return ease_; }
    void SetEasing(Ease ease) { ease_ = ease; }

    // Puts the object on the first point and starts the run. Throws std::invalid_argument for an empty path or a
    // speed that is not positive. A path of no length ends at the next update.
    void StartMoving();
    // Stops where it is, without MoveEnded.
    void StopMoving() { moving_ = false; }
    bool IsMoving() const { return moving_; }
    // Time through the run, 0 to 1.
    float Progress() const;

    Event<> MoveEnded;

    void Update() override;

private:
    Vector3 PointAt(float distance) const;
    void Place(float distance);

    std::vector<Vector3> points_;
    bool backwards_ = false;
    float speed_ = 1;
    Ease ease_ = Ease::Linear;

    std::vector<Vector3> run_;       // the points in walking order
    std::vector<float> distanceAt_;  // from the start to each point
    float duration_ = 0;
    float elapsed_ = 0;
    bool moving_ = false;
};

}  // namespace Engine
