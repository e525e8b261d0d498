// A vehicle that drives along a spline path and says when it has arrived.
#pragma once

#include "Game/GameWorld/Vehicles/MovementData.h"
#include "engine/Core/Event.h"

namespace Engine {
class SplineMover;
}

namespace Game::GameWorld::Buses {

class ISplineMovable {
public:
    virtual ~ISplineMovable() = default;
    // Raised once at the end of each move, with the vehicle itself.
    virtual Engine::Sink<ISplineMovable*>& MoveEnded() = 0;
    virtual Engine::SplineMover* SplineFollower() const = 0;
    virtual void Move(const Vehicles::MovementData& data) = 0;
};

}  // namespace Game::GameWorld::Buses
