// A pooled bus of one model: drives along the ways it is given on its spline mover and goes back to its pool
// when it has left.
#pragma once

#include "Game/GameWorld/Buses/ISplineMovable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/World/SplineMover.h"

namespace Game::GameWorld::Buses {

class Bus : public Engine::Component, public ISplineMovable {
public:
    // The bus model, as the routes' BusId names it.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    Engine::Sink<ISplineMovable*>& MoveEnded() override { return _moveEnded; }
    // The one set in the scene, else the one on the bus's object.
    Engine::SplineMover* SplineFollower() const override;
    void SetSplineFollower(Engine::SplineMover* follower) { _splineFollower = follower; }

    // Starts a move along the data's path; a move already running is replaced and ends without an event.
    // A data without path points does nothing.
    void Move(const Vehicles::MovementData& data) override;
    // Back to the pool at once (an object from no pool is destroyed).
    void Destroy();

    void OnDisable() override;

private:
    void OnFollowerMoveEnded();

    int _id = 0;
    Engine::SplineMover* _splineFollower = nullptr;
    Engine::Event<ISplineMovable*> _moveEnded;
    Engine::ScopedConnection<> _followerEnded;
};

}  // namespace Game::GameWorld::Buses
