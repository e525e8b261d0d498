// The common part of the room kinds: binding, busy flag, visited mark.
#include "Game/GameWorld/Rooms/Common/Room.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"

namespace Game::GameWorld::Rooms::Common {

// Keeps what the room kinds share: the bound state, the busy flag and the held connections. A
// kind's Init calls BindStages, adds its subscriptions with Hold and reports through SetIsBusy.
Room::~Room() {
    DisconnectAll();
}

bool Room::IsOpen() const {
    return _state != nullptr && _state->IsOpen();
}

void Room::OnDestroy() {
    DisconnectAll();
}

void Room::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void Room::BindStages(RoomState& state, bool withServiceGroup) {
    // Stored first, so IsOpen already answers from this state while the stages bind.
    _state = &state;
    if (_improvement) _improvement->Init(state.Improvement());
    if (withServiceGroup && _serviceGroup) _serviceGroup->Init(state.Service());
    if (_content) _content->Init(state.Content());
}

void Room::MarkVisited(Visitor* visitor) const {
    // Appends without looking for the id, so a repeated call lists the room twice.
    visitor->State.VisitedRooms.push_back(_id);
}

int Room::EntranceCount() const {
    return _entrance ? _entrance->VisitorCount() : 0;
}

void Room::DisconnectAll() {
    for (Engine::Connection& connection : _connections) connection.Disconnect();
    // Emptied because both OnDestroy and the destructor come here; the second call then finds
    // nothing to disconnect.
    _connections.clear();
}

}  // namespace Game::GameWorld::Rooms::Common
