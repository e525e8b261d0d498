// One departure point.
#include "Game/Core/World/Departure/DeptPointState.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/Rooms/RoomState.h"

namespace Game::Core::World::Departure {

// Restores a departure point from its saved record and its configuration, keeps its open flag and
// its room in step, and turns it back into a record for saving. The constructor forces the room to
// the flag before it builds the routes; Open later sets flag and room together, and nothing here
// closes a point again.
DeptPointState::DeptPointState(const Data::DeptPointStateData& stateData, const Data::DeptPointConfig& config,
                               Rooms::RoomState* connectedRoom)
    : _id(config.Id), _config(config), _connectedRoom(connectedRoom), _isOpen(stateData.IsOpen || config.IsOpen) {
    if (!_connectedRoom)
        throw std::invalid_argument("Departure point " + std::to_string(_id) + " has no connected room " +
                                    std::to_string(config.ConnectedRoomId) + ".");
    // At every start, so the room never drifts from the point.
    _connectedRoom->SetOpenState(_isOpen);
    _routes = std::make_unique<RouteStateCollection>(stateData.Routes, config.Routes);
}

void DeptPointState::Open() {
    // Listeners of OpenChanged run inside this call, so they hear of the opening before the room
    // is opened.
    SetIsOpen(true);
    _connectedRoom->SetOpenState(true);
}

Data::DeptPointStateData DeptPointState::GetStateData() const {
    Data::DeptPointStateData data;
    data.Id = _id;
    data.IsOpen = _isOpen;
    data.Routes = _routes->GetStateData();
    return data;
}

void DeptPointState::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    OpenChanged.Raise(this, isOpen);
}

}  // namespace Game::Core::World::Departure
