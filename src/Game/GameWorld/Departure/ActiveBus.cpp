// Calls, parks, sends and returns the route's buses.
#include "Game/GameWorld/Departure/ActiveBus.h"

#include <algorithm>

#include "Game/GameWorld/Buses/Bus.h"
#include "Game/GameWorld/Buses/BusCreator.h"
#include "Game/VehiclesWays/SingleVehicleWay.h"
#include "engine/Core/Transform.h"
#include "engine/World/SplineMover.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Departure {

// Holds at most one current bus, which drives in along the start way and stands at the wait point,
// and a list of buses still leaving along the end way. Call or CreateOnWaitPoint replaces the
// current bus, and Send moves it to the leaving list, so a new bus can be called while earlier
// ones drive off. Each leaving bus is destroyed when its end way move ends.
ActiveBus::Bus* ActiveBus::Spawn(int busId, Engine::Transform* at) {
    Buses::BusCreator* creator = Buses::BusCreator::Instance();
    if (!creator || !at) {
        Engine::Log::Warning("ActiveBus ", gameObject().Name(), ": no bus creator or point to spawn a bus at");
        return nullptr;
    }
    return creator->Get(busId, *at, _parentTrain);
}

void ActiveBus::Call(int busId) {
    ReleaseCurrent();
    Bus* bus = Spawn(busId, _spawnPoint);
    if (!bus) return;
    _currentBus = bus;
    // Without a start way the bus counts as arrived at once and is put on the wait point.
    if (!_startWay) {
        OnStartWayMoveEnded(bus);
        return;
    }
    _arriving = true;
    // Connected before the bus is added, so an end reported during the adding is not missed.
    _startWayEnded = _startWay->MoveEnded().Connect(this, &ActiveBus::OnStartWayMoveEnded);
    _startWay->AddSplineMovable(bus);
}

void ActiveBus::CreateOnWaitPoint(int busId) {
    ReleaseCurrent();
    Bus* bus = Spawn(busId, _waitPoint);
    if (bus) _currentBus = bus;
}

void ActiveBus::Send() {
    Bus* bus = _currentBus.Get();
    if (!bus) return;
    _startWayEnded.Reset();
    _arriving = false;
    // The bus stops being current here, so a later Call does not destroy it while it drives off.
    _currentBus = nullptr;
    if (!_endWay) {
        bus->Destroy();
        return;
    }
    _leaving.emplace_back(bus);
    // One connection serves all leaving buses; it is made for the first and kept until the list is
    // empty.
    if (!_endWayEnded) _endWayEnded = _endWay->MoveEnded().Connect(this, &ActiveBus::OnEndWayMoveEnded);
    _endWay->AddSplineMovable(bus);
}

int ActiveBus::LeavingCount() const {
    return static_cast<int>(std::count_if(_leaving.begin(), _leaving.end(), [](const auto& r) { return r.Get(); }));
}

void ActiveBus::ReleaseCurrent() {
    _startWayEnded.Reset();
    _arriving = false;
    if (Bus* bus = _currentBus.Get()) bus->Destroy();
    _currentBus = nullptr;
}

void ActiveBus::OnStartWayMoveEnded(Buses::ISplineMovable* vehicle) {
    Bus* bus = _currentBus.Get();
    // Ends reported for a vehicle other than the current bus are ignored.
    if (!bus || vehicle != static_cast<Buses::ISplineMovable*>(bus)) return;
    _startWayEnded.Reset();
    _arriving = false;
    if (_waitPoint) {
        bus->transform().SetPosition(_waitPoint->Position());
        bus->transform().SetRotation(_waitPoint->Rotation());
    }
}

void ActiveBus::OnEndWayMoveEnded(Buses::ISplineMovable* vehicle) {
    for (auto it = _leaving.begin(); it != _leaving.end(); ++it) {
        Bus* bus = it->Get();
        if (bus && static_cast<Buses::ISplineMovable*>(bus) == vehicle) {
            // Erased before the bus is destroyed; the loop must then stop, since erasing
            // invalidates the iterator.
            _leaving.erase(it);
            bus->Destroy();
            break;
        }
    }
    // Drops entries whose bus no longer exists, which would otherwise keep the list from becoming
    // empty.
    std::erase_if(_leaving, [](const auto& r) { return !r.Get(); });
    if (_leaving.empty()) _endWayEnded.Reset();
}

void ActiveBus::OnDestroy() {
    _startWayEnded.Reset();
    _endWayEnded.Reset();
}

}  // namespace Game::GameWorld::Departure
