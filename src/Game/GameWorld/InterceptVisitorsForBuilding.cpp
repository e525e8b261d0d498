// From the street into the tickets room, or back onto the street.
#include "Game/GameWorld/InterceptVisitorsForBuilding.h"

#include "Game/GameWorld/BuildingEntrance.h"
#include "Game/GameWorld/InterceptWayGroup.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::GameWorld {

using Kelbo::Common::Extensions::ListExtension;

// Subscribes once to the way groups and the entrance, then routes each visitor either into the
// tickets room or onto an out-way. Both must be set before Awake, since a group added later would
// not be listened to.
void InterceptVisitorsForBuilding::Awake() {
    for (InterceptWayGroup* group : _wayGroups)
        _intercepted.emplace_back(group->VisitorLeft, this, &InterceptVisitorsForBuilding::OnIntercepted);
    if (_buildingEntrance)
        _denied = _buildingEntrance->VisitorDeniedEntry.Connect(this, &InterceptVisitorsForBuilding::OnDeniedEntry);
}

void InterceptVisitorsForBuilding::OnIntercepted(InterceptWayGroup* group, Visitor* visitor) {
    // A refused visitor returns to the group it came from.
    if (!_buildingEntrance->TicketsRoom()->TryAddVisitor(visitor)) group->AddVisitor(visitor);
}

void InterceptVisitorsForBuilding::OnDeniedEntry(Visitor* visitor) {
    // The denied event names no group, so one is drawn at random.
    ListExtension::GetRandom(_wayGroups)->AddVisitor(visitor);
}

}  // namespace Game::GameWorld
