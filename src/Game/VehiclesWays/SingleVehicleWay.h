// A way driven by one vehicle at a time as a rule: busy while a vehicle is on it. A vehicle added while another is
// still driving does not make the way forget the first one: each keeps its own subscription and its own end.
#pragma once

#include <vector>

#include "Game/GameWorld/Vehicles/MovementData.h"
#include "Game/VehiclesWays/VehicleWay.h"
#include "Kelbo/Common/IBusy.h"
#include "engine/Core/Event.h"

namespace Game::VehiclesWays {

class SingleVehicleWay : public VehicleWay, public virtual Kelbo::Common::IBusy {
public:
    using ISplineMovable = GameWorld::Buses::ISplineMovable;

    Engine::Sink<ISplineMovable*>& MoveEnded() override { return _moveEnded; }
    // Raised only on change.
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    // The vehicle added last and not yet arrived; null when none is on the way.
    ISplineMovable* SplineMovable() const { return _splineMovable; }

    // Sends the vehicle along the way; null does nothing.
    void AddSplineMovable(ISplineMovable* vehicle) override;
    // Forgets every vehicle on the way without their ends.
    void Clear();

    const GameWorld::Vehicles::MovementData& Movement() const { return _movementData; }
    void SetMovementData(const GameWorld::Vehicles::MovementData& data) { _movementData = data; }

    void OnDestroy() override { Clear(); }

private:
    struct Driving {
        ISplineMovable* vehicle = nullptr;
        Engine::ScopedConnection<ISplineMovable*> ended;
    };

    void OnVehicleMoveEnded(ISplineMovable* vehicle);
    void SetBusy(bool busy);

    GameWorld::Vehicles::MovementData _movementData;
    Engine::Event<ISplineMovable*> _moveEnded;
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    ISplineMovable* _splineMovable = nullptr;
    std::vector<Driving> _driving;
};

}  // namespace Game::VehiclesWays
