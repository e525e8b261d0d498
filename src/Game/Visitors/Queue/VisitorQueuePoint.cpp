// Walk to the place, turn, Reached; freeing cuts either short.
#include "Game/Visitors/Queue/VisitorQueuePoint.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Visitors::Queue {

// Carries a visitor through a chain of movement events: taking it marks the place busy and starts
// the walk, the arrival starts the turn, and the end of the turn raises Reached. Each handler
// removes itself before the next step, so a later walk or turn of the same visitor is not mistaken
// for this one. The place stays busy after Reached, until ToFree.
VisitorQueuePoint::~VisitorQueuePoint() {
    Unsubscribe();
}

bool VisitorQueuePoint::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (_isBusy) return false;
    SetIsBusy(true);
    _visitor = visitor;
    visitor->Movement()->Stopped.Add(this, &VisitorQueuePoint::OnVisitorStopped);
    visitor->Movement()->Move(transform().Position());
    return true;
}

bool VisitorQueuePoint::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (_isBusy) return false;
    visitor->Movement()->SetPosition(transform(), true);
    // The qualified call bypasses overrides of TryAddVisitor. Though already on the spot, the
    // visitor still goes through walk and turn, so Reached comes later, by the events.
    return VisitorQueuePoint::TryAddVisitor(visitor);
}

Game::Visitors::Common::Visitor* VisitorQueuePoint::ToFree() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    // Must run before _visitor is cleared, since it finds the movement through it.
    Unsubscribe();
    if (visitor) visitor->Movement()->Stop();
    _visitor = nullptr;
    // Cleared last, so a BusyChanged listener finds the place already empty.
    SetIsBusy(false);
    return visitor;
}

void VisitorQueuePoint::SetVisitor(Game::Visitors::Common::Visitor* visitor) {
    _visitor = visitor;
}

void VisitorQueuePoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void VisitorQueuePoint::OnVisitorStopped(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->Stopped.Remove(this, &VisitorQueuePoint::OnVisitorStopped);
    visitor->Movement()->ActionCompleted.Add(this, &VisitorQueuePoint::OnActionCompleted);
    visitor->Movement()->Rotate(transform().Rotation());
}

void VisitorQueuePoint::OnActionCompleted(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->ActionCompleted.Remove(this, &VisitorQueuePoint::OnActionCompleted);
    Reached.Raise();
}

void VisitorQueuePoint::Unsubscribe() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (!visitor || !visitor->Movement()) return;
    visitor->Movement()->Stopped.Remove(this, &VisitorQueuePoint::OnVisitorStopped);
    visitor->Movement()->ActionCompleted.Remove(this, &VisitorQueuePoint::OnActionCompleted);
}

}  // namespace Game::Visitors::Queue
