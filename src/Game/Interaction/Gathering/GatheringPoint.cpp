// Walk, turn, release; a take-out cuts either short.
#include "Game/Interaction/Gathering/GatheringPoint.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

// Takes one visitor through two movement steps: a walk that ends with Stopped, then a turn that
// ends with ActionCompleted. Each handler removes itself before the next step begins. The busy
// flag guards the single slot: it is set before the walk starts and cleared after VisitorLeft has
// been raised, or by a take-out.
GatheringPoint::~GatheringPoint() {
    Unsubscribe();
}

bool GatheringPoint::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (_isBusy) return false;
    // BusyChanged goes out before _visitor is stored, so a listener that reads Visitor() during it
    // does not see the newcomer yet.
    SetIsBusy(true);
    _visitor = visitor;
    visitor->Movement()->Stopped.Add(this, &GatheringPoint::OnVisitorStopped);
    visitor->Movement()->Move(transform().Position());
    return true;
}

bool GatheringPoint::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    if (!_isBusy) return false;
    visitor = _visitor.Get();
    // Unhooked before Stop, so a Stopped raised by that call cannot reach OnVisitorStopped and
    // start the turn.
    Unsubscribe();
    if (visitor) visitor->Movement()->Stop();
    _visitor = nullptr;
    SetIsBusy(false);
    return true;
}

void GatheringPoint::OnVisitorStopped(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->Stopped.Remove(this, &GatheringPoint::OnVisitorStopped);
    // Hooked only now, so an ActionCompleted raised during the walk is not taken for the end of
    // the turn.
    visitor->Movement()->ActionCompleted.Add(this, &GatheringPoint::OnActionCompleted);
    visitor->Movement()->Rotate(transform().Rotation());
}

void GatheringPoint::OnActionCompleted(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->ActionCompleted.Remove(this, &GatheringPoint::OnActionCompleted);
    _visitorLeft.Raise(visitor);
    // A listener may have taken the visitor out, or put another one here, while handling the event.
    if (_visitor == visitor) {
        _visitor = nullptr;
        SetIsBusy(false);
    }
}

void GatheringPoint::Unsubscribe() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (!visitor || !visitor->Movement()) return;
    visitor->Movement()->Stopped.Remove(this, &GatheringPoint::OnVisitorStopped);
    visitor->Movement()->ActionCompleted.Remove(this, &GatheringPoint::OnActionCompleted);
}

void GatheringPoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

}  // namespace Game::Interaction::Gathering
