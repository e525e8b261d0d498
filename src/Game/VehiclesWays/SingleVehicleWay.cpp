// One subscription per vehicle on the way; the way is busy while any is driving.
#include "Game/VehiclesWays/SingleVehicleWay.h"

#include <algorithm>

namespace Game::VehiclesWays {

void SingleVehicleWay::AddSplineMovable(ISplineMovable* vehicle) {
    if (!vehicle) return;
    // The same vehicle sent again starts afresh: its old run will never end.
    std::erase_if(_driving, [vehicle](const Driving& d) { return d.vehicle == vehicle; });
    SetBusy(true);
    _splineMovable = vehicle;
    Driving& driving = _driving.emplace_back();
    driving.vehicle = vehicle;
    driving.ended = vehicle->MoveEnded().Connect(this, &SingleVehicleWay::OnVehicleMoveEnded);
    vehicle->Move(_movementData);
}

void SingleVehicleWay::Clear() {
    _driving.clear();
    _splineMovable = nullptr;
    SetBusy(false);
}

void SingleVehicleWay::OnVehicleMoveEnded(ISplineMovable* vehicle) {
    std::erase_if(_driving, [vehicle](const Driving& d) { return d.vehicle == vehicle; });
    if (_splineMovable == vehicle) _splineMovable = _driving.empty() ? nullptr : _driving.back().vehicle;
    SetBusy(!_driving.empty());
    _moveEnded.Raise(vehicle);
}

void SingleVehicleWay::SetBusy(bool busy) {
    if (_isBusy == busy) return;
    _isBusy = busy;
    _busyChanged.Raise(busy);
}

}  // namespace Game::VehiclesWays
