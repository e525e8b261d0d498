// A way vehicles are sent along; it tells when each of them has reached its end.
#pragma once

#include "Game/GameWorld/Buses/ISplineMovable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::VehiclesWays {

class VehicleWay : public Engine::Component {
public:
    virtual Engine::Sink<GameWorld::Buses::ISplineMovable*>& MoveEnded() = 0;
    virtual void AddSplineMovable(GameWorld::Buses::ISplineMovable* vehicle) = 0;
};

}  // namespace Game::VehiclesWays
