// Walk and release at once; a take-out releases too.
#include "Game/Interaction/Gathering/Point.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

// Holds one visitor from the offer to its arrival, when the Stopped event leads straight to
// Release, which raises VisitorLeft and then frees the slot. TryGetVisitor ends in the same
// Release, so listeners hear a take-out as a departure, while Clear frees the slot without it.
Point::~Point() {
    Unsubscribe();
}

bool Point::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (_isBusy) return false;
    SetIsBusy(true);
    _visitor = visitor;
    visitor->Movement()->Stopped.Add(this, &Point::OnVisitorStopped);
    visitor->Movement()->Move(transform().Position());
    return true;
}

bool Point::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    if (!_isBusy) return false;
    visitor = _visitor.Get();
    // Unhooked before Stop, so a Stopped raised by that call cannot release the visitor a second
    // time.
    Unsubscribe();
    if (visitor) visitor->Movement()->Stop();
    Release(visitor);
    return true;
}

// VisitorLeft stays silent, but BusyChanged is still raised with false if the point was busy.
void Point::Clear() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    Unsubscribe();
    if (visitor) visitor->Movement()->Stop();
    _visitor = nullptr;
    SetIsBusy(false);
}

void Point::OnVisitorStopped(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->Stopped.Remove(this, &Point::OnVisitorStopped);
    Release(visitor);
}

void Point::Release(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
    // The point is still busy while VisitorLeft is handled. If a listener called Clear, _visitor
    // no longer matches and the slot is left as the listener made it.
    if (_visitor == visitor) {
        _visitor = nullptr;
        SetIsBusy(false);
    }
}

void Point::Unsubscribe() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (visitor && visitor->Movement()) visitor->Movement()->Stopped.Remove(this, &Point::OnVisitorStopped);
}

void Point::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

}  // namespace Game::Interaction::Gathering
