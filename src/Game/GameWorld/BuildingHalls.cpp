// Hall routing.
#include "Game/GameWorld/BuildingHalls.h"

#include "Game/GameWorld/BuildingHall.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::GameWorld {

using Kelbo::Common::Extensions::ListExtension;

// Routes visitors between halls whenever they enter, leave a room or are refused by one. Route
// tries rooms while the visitor's list of visited rooms has space, and waiting rooms once it is
// full or no room accepts. When these fail, VisitorDeniedEntry hands the visitor back to the
// listener.
void BuildingHalls::Awake() {
    for (BuildingHall* hall : _halls) {
        _connections.push_back(hall->VisitorLeft.Connect(this, &BuildingHalls::OnHallVisitorLeft));
        _connections.push_back(hall->VisitorDeniedEntryRoom.Connect(this, &BuildingHalls::OnDeniedEntryRoom));
        _connections.push_back(hall->VisitorDeniedEntryHall.Connect(this, &BuildingHalls::OnDeniedEntryHall));
    }
}

void BuildingHalls::OnDisable() {
    Unsubscribe();
}

void BuildingHalls::OnDestroy() {
    Unsubscribe();
}

// Clearing the list makes a second call, from OnDestroy after OnDisable, do nothing.
void BuildingHalls::Unsubscribe() {
    for (Engine::Connection& c : _connections) c.Disconnect();
    _connections.clear();
}

// A refusal is reported through VisitorDeniedEntry, not the result, and that event can be raised
// before this returns.
bool BuildingHalls::TryAddVisitor(Visitor* visitor) {
    Route(visitor, ListExtension::GetRandom(_halls));
    return true;
}

void BuildingHalls::Route(Visitor* visitor, BuildingHall* hall) {
    if (visitor->State.VisitedRooms.IsFull()) {
        // The hall the visitor is already in gets the first chance; the others follow in shuffled
        // order.
        if (hall->TryAddVisitorToHall(visitor)) return;
        ListExtension::Shuffle(_halls);
    } else {
        ListExtension::Shuffle(_halls);
        // A copy: placing a visitor can route others re-entrantly, which shuffles the halls again.
        const std::vector<BuildingHall*> halls = _halls;
        for (BuildingHall* candidate : halls)
            if (candidate->TryAddVisitorToRoom(visitor)) return;
    }
    ToWaitingRooms(visitor);
}

void BuildingHalls::ToWaitingRooms(Visitor* visitor) {
    // Copied because adding a visitor can shuffle _halls during the loop.
    const std::vector<BuildingHall*> halls = _halls;
    for (BuildingHall* candidate : halls)
        if (candidate->TryAddVisitorToHall(visitor)) return;
    VisitorDeniedEntry.Raise(visitor);
}

void BuildingHalls::OnHallVisitorLeft(BuildingHall* hall, Visitor* visitor) {
    Route(visitor, hall);
}

// A visitor refused after admission gets another try at the rooms of all halls, but no waiting
// room: if none accepts, it is denied at once.
void BuildingHalls::OnDeniedEntryRoom(Visitor* visitor) {
    ListExtension::Shuffle(_halls);
    const std::vector<BuildingHall*> halls = _halls;
    for (BuildingHall* candidate : halls)
        if (candidate->TryAddVisitorToRoom(visitor)) return;
    VisitorDeniedEntry.Raise(visitor);
}

void BuildingHalls::OnDeniedEntryHall(Visitor* visitor) {
    VisitorDeniedEntry.Raise(visitor);
}

}  // namespace Game::GameWorld
