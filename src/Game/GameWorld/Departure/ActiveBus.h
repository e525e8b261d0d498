// The bus of one route: called in from the spawn point along the start way to park at the wait point, sent away
// along the end way and then returned to its pool.
#pragma once

#include <vector>

#include "Game/GameWorld/Buses/ISplineMovable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::VehiclesWays {
class SingleVehicleWay;
}

namespace Game::GameWorld::Buses {
class Bus;
}

namespace Game::GameWorld::Departure {

class ActiveBus : public Engine::Component {
public:
    using Bus = Buses::Bus;
    using SingleVehicleWay = VehiclesWays::SingleVehicleWay;

    // A bus of the model drives in from the spawn point and parks exactly at the wait point. A bus still parked
    // goes back to its pool first, so a route never holds two.
    void Call(int busId);
    // A bus of the model stands at the wait point at once (a saved cycle resumed after its bus was called).
    void CreateOnWaitPoint(int busId);
    // The parked (or arriving) bus drives away along the end way and goes back to its pool when it has left.
    // Does nothing without a bus.
    void Send();

    // The bus that was called and has not been sent; null when there is none.
    Bus* CurrentBus() const { return _currentBus.Get(); }
    // True while the current bus is still driving in.
    bool IsArriving() const { return _arriving; }
    // Buses sent and still driving away.
    int LeavingCount() const;

    // Scene data.
    void SetParentTrain(Engine::GameObject* parent) { _parentTrain = parent; }
    void SetSpawnPoint(Engine::Transform* point) { _spawnPoint = point; }
    void SetWaitPoint(Engine::Transform* point) { _waitPoint = point; }
    void SetStartWay(SingleVehicleWay* way) { _startWay = way; }
    void SetEndWay(SingleVehicleWay* way) { _endWay = way; }
    Engine::Transform* SpawnPoint() const { return _spawnPoint; }
    Engine::Transform* WaitPoint() const { return _waitPoint; }
    SingleVehicleWay* StartWay() const { return _startWay; }
    SingleVehicleWay* EndWay() const { return _endWay; }

    void OnDestroy() override;

private:
    Bus* Spawn(int busId, Engine::Transform* at);
    void ReleaseCurrent();
    void OnStartWayMoveEnded(Buses::ISplineMovable* vehicle);
    void OnEndWayMoveEnded(Buses::ISplineMovable* vehicle);

    Engine::GameObject* _parentTrain = nullptr;
    Engine::Transform* _spawnPoint = nullptr;
    Engine::Transform* _waitPoint = nullptr;
    SingleVehicleWay* _startWay = nullptr;
    SingleVehicleWay* _endWay = nullptr;
    Engine::Ref<Bus> _currentBus;
    bool _arriving = false;
    std::vector<Engine::Ref<Bus>> _leaving;
    Engine::ScopedConnection<Buses::ISplineMovable*> _startWayEnded;
    Engine::ScopedConnection<Buses::ISplineMovable*> _endWayEnded;
};

}  // namespace Game::GameWorld::Departure
