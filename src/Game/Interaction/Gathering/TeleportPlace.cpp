// Entry circle, then a jump to the exit point.
#include "Game/Interaction/Gathering/TeleportPlace.h"

#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

// Sends visitors to the exit point by setting their position, either when the entry circle
// releases them or at once when they are taken out of it. Both ways end in the place's own
// VisitorLeft. Releases of the entry are heard only between OnEnable and OnDisable.
void TeleportPlace::AddVisitor(Game::Visitors::Common::Visitor* visitor) {
    _entryPoint->TryAddVisitor(visitor);
}

void TeleportPlace::MoveVisitorsToExitPoint() {
    for (Game::Visitors::Common::Visitor* visitor : _entryPoint->GetVisitors()) MoveVisitortoExitPoint(visitor);
}

void TeleportPlace::MoveVisitortoExitPoint(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->SetPosition(*_exitPoint, true);
    // Raised after the jump, so listeners are told once the new position has been set.
    VisitorLeft.Raise(visitor);
}

void TeleportPlace::OnEnable() {
    if (_entryPoint) _entryVisitorLeft = _entryPoint->VisitorLeft().Connect(this, &TeleportPlace::OnEntryVisitorLeft);
}

void TeleportPlace::OnDisable() {
    _entryVisitorLeft.Reset();
}

void TeleportPlace::OnEntryVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    MoveVisitortoExitPoint(visitor);
}

}  // namespace Game::Interaction::Gathering
