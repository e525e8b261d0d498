// A hall's room choice and the relays of its rooms' events.
#include "Game/GameWorld/BuildingHall.h"

#include <algorithm>

#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/Rooms/WaitingRoom.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::GameWorld {

using Kelbo::Common::Extensions::ListExtension;

// Offers a visitor either one of the hall's rooms or its waiting room, and relays what those rooms
// report. Events of ordinary rooms and of the waiting room go out separately, because a listener
// routes the two refusals differently. VisitorLeft also carries the hall, so that the visitor's
// next step can start from it.
void BuildingHall::Awake() {
    for (Rooms::Common::Room* room : _rooms) {
        _connections.push_back(room->VisitorLeft().Connect([this](Visitor* v) { VisitorLeft.Raise(this, v); }));
        _connections.push_back(
            room->VisitorDeniedEntry().Connect([this](Visitor* v) { VisitorDeniedEntryRoom.Raise(v); }));
    }
    // A waiting room that admitted a visitor and then cannot seat it would otherwise leave it standing.
    if (_waitingRoom)
        _connections.push_back(
            _waitingRoom->VisitorDeniedEntry().Connect([this](Visitor* v) { VisitorDeniedEntryHall.Raise(v); }));
}

void BuildingHall::OnDestroy() {
    for (Engine::Connection& c : _connections) c.Disconnect();
    _connections.clear();
}

Rooms::Common::Room* BuildingHall::TryGetRoom(Visitor* visitor) {
    // Shuffles the member list itself, so the order seen through Rooms() changes with each call.
    ListExtension::Shuffle(_rooms);
    const auto& visited = visitor->State.VisitedRooms;
    for (Rooms::Common::Room* room : _rooms) {
        if (!room->IsOpen() || room->IsBusy()) continue;
        // With room 4 already visited and rooms 4 and 7 open and free, the choice is 7 in either
        // order.
        if (std::find(visited.begin(), visited.end(), room->Id()) != visited.end()) continue;
        return room;
    }
    return nullptr;
}

// Only the one chosen room is asked; if it refuses, the hall's other rooms are not tried in this
// call.
bool BuildingHall::TryAddVisitorToRoom(Visitor* visitor) {
    Rooms::Common::Room* room = TryGetRoom(visitor);
    return room != nullptr && room->TryAddVisitor(visitor);
}

bool BuildingHall::TryAddVisitorToHall(Visitor* visitor) {
    return _waitingRoom != nullptr && _waitingRoom->TryAddVisitor(visitor);
}

}  // namespace Game::GameWorld
