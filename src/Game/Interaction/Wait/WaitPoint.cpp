// Walk to the spot, turn, stay.
#include "Game/Interaction/Wait/WaitPoint.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Wait {

// Holds one visitor on a spot: adding it subscribes to its movement's Stopped and starts the walk,
// the first stop turns it to the spot's rotation, and TryGetVisitor frees the spot. The
// subscription lasts only until that stop or the take-out, with _walking naming whom to
// unsubscribe from. The destructor drops it as well, so a visitor does not call a destroyed point.
WaitPoint::~WaitPoint() {
    Unsubscribe();
}

void WaitPoint::Init(Kelbo::Common::Values::IValue<double>& interactTime) {
    SetIsOpen(true);
    _interactTime = &interactTime;
}

bool WaitPoint::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    SetIsBusy(true);
    SetVisitor(visitor);
    _walking = visitor;
    visitor->Movement()->Stopped.Add(this, &WaitPoint::OnVisitorStopped);
    visitor->Movement()->Move(transform().Position());
    return true;
}

bool WaitPoint::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    visitor->Movement()->SetPosition(transform(), true);
    // Already on the spot, the visitor still goes through the usual move, whose stop brings the
    // turn.
    return WaitPoint::TryAddVisitor(visitor);
}

bool WaitPoint::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    if (!IsBusy()) return false;
    visitor = Visitor();
    // Dropped before Stop, which could otherwise set off the turn in OnVisitorStopped.
    Unsubscribe();
    if (visitor) visitor->Movement()->Stop();
    SetVisitor(nullptr);
    SetIsBusy(false);
    return true;
}

void WaitPoint::OnVisitorStopped(Game::Visitors::Common::Visitor* visitor) {
    Unsubscribe();
    visitor->Movement()->Rotate(transform().Rotation());
}

void WaitPoint::Unsubscribe() {
    if (Game::Visitors::Common::Visitor* visitor = _walking.Get(); visitor && visitor->Movement())
        visitor->Movement()->Stopped.Remove(this, &WaitPoint::OnVisitorStopped);
    _walking = nullptr;
}

}  // namespace Game::Interaction::Wait
