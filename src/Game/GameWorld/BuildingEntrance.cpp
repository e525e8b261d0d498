// The tickets room as the building's way in.
#include "Game/GameWorld/BuildingEntrance.h"

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld {

// Passes visitors into the tickets room and relays that room's two events to the entrance's own
// listeners.
void BuildingEntrance::Awake() {
    if (!_ticketsRoom) return;
    _left = _ticketsRoom->VisitorLeft().Connect([this](Visitor* v) { VisitorLeft.Raise(v); });
    _denied = _ticketsRoom->VisitorDeniedEntry().Connect([this](Visitor* v) { VisitorDeniedEntry.Raise(v); });
}

void BuildingEntrance::OnDestroy() {
    _left.Reset();
    _denied.Reset();
}

// Needs the tickets room to be set; the answer is the room's own.
bool BuildingEntrance::TryAddVisitor(Visitor* visitor) {
    return _ticketsRoom->TryAddVisitor(visitor);
}

}  // namespace Game::GameWorld
