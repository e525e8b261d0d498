// Entrance, halls, exits.
#include "Game/GameWorld/Building.h"

#include "Game/GameWorld/BuildingEntrance.h"
#include "Game/GameWorld/BuildingExits.h"
#include "Game/GameWorld/BuildingHalls.h"
#include "Game/Visitors/Common/Visitor.h"

namespace Game::GameWorld {

void Building::Awake() {
    if (_buildingEntrance)
        _entranceLeft = _buildingEntrance->VisitorLeft.Connect(this, &Building::OnEntranceVisitorLeft);
    if (_buildingHalls) _hallsDenied = _buildingHalls->VisitorDeniedEntry.Connect(this, &Building::OnHallsDeniedEntry);
}

// Rooms used on an earlier trip through the building count again.
void Building::OnEntranceVisitorLeft(Visitor* visitor) {
    visitor->State.VisitedRooms.clear();
    _buildingHalls->TryAddVisitor(visitor);
}

void Building::OnHallsDeniedEntry(Visitor* visitor) {
    _buildingExits->AddVisitor(visitor);
}

}  // namespace Game::GameWorld
