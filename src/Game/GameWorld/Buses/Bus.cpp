// Moves on the spline mover and relays the end of each move.
#include "Game/GameWorld/Buses/Bus.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/World/ObjectPool.h"

namespace Game::GameWorld::Buses {

// Runs one move at a time on a spline mover and reports its end with the bus itself. The
// connection to the mover lasts only as long as the move.
Engine::SplineMover* Bus::SplineFollower() const {
    if (_splineFollower) return _splineFollower;
    return GetComponent<Engine::SplineMover>();
}

void Bus::Move(const Vehicles::MovementData& data) {
    Engine::SplineMover* follower = SplineFollower();
    std::vector<Engine::Vector3> points = data.Points();
    if (!follower || points.empty()) return;
    // Disconnected before stopping, so that ending the old move cannot be reported as an arrival.
    _followerEnded.Reset();
    follower->StopMoving();
    follower->SetPath(std::move(points));
    follower->SetBackwards(data.IsBackwards);
    // A speed of zero or less keeps the speed the mover already has.
    if (data.Speed > 0) follower->SetSpeed(data.Speed);
    follower->SetEasing(data.EasyType);
    _followerEnded = follower->MoveEnded.Connect(this, &Bus::OnFollowerMoveEnded);
    follower->StartMoving();
}

void Bus::Destroy() {
    _followerEnded.Reset();
    if (Engine::SplineMover* follower = SplineFollower()) follower->StopMoving();
    if (!Engine::ObjectPool::ReturnToPool(gameObject())) Engine::Destroy(&gameObject());
}

void Bus::OnDisable() { _followerEnded.Reset(); }

void Bus::OnFollowerMoveEnded() {
    // Released before raising, because a listener may start the next move, whose new connection
    // must survive.
    _followerEnded.Reset();
    _moveEnded.Raise(this);
}

}  // namespace Game::GameWorld::Buses
