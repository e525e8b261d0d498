// Turn first, then the timed stay.
#include "Game/Interaction/Inspection/RotateInspectionPoint.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Inspection {

// Puts a turn between the arrival and the timed stay. The arrival handler replaces the inherited
// one and starts the rotation, and the timer starts only when that action completes. The
// destructor relies on _walking, which is still set during the turn, to remove the listener.
RotateInspectionPoint::~RotateInspectionPoint() {
    if (Game::Visitors::Common::Visitor* visitor = _walking.Get(); visitor && visitor->Movement())
        visitor->Movement()->ActionCompleted.Remove(this, &RotateInspectionPoint::OnActionCompleted);
}

void RotateInspectionPoint::OnVisitorMovementStopped(Game::Visitors::Common::Visitor* visitor) {
    StopListening();
    // Added before Rotate, so that a turn completed within the call still starts the timer.
    visitor->Movement()->ActionCompleted.Add(this, &RotateInspectionPoint::OnActionCompleted);
    visitor->Movement()->Rotate(transform().Rotation());
}

void RotateInspectionPoint::OnActionCompleted(Game::Visitors::Common::Visitor* visitor) {
    // Removed at once, or the visitor's later actions would start the timer again.
    visitor->Movement()->ActionCompleted.Remove(this, &RotateInspectionPoint::OnActionCompleted);
    StartTimer();
}

}  // namespace Game::Interaction::Inspection
