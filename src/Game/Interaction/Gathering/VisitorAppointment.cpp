// Walk to a gathering target and the report of the arrival.
#include "Game/Interaction/Gathering/VisitorAppointment.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

// Follows one visitor's walk to a target and raises Completed when it stops. Set can be called
// again: it unhooks from the previous visitor first, without stopping it. ToFree reports the
// arrival early through the same handler, while Clear forgets the visitor with neither a stop nor
// an event.
VisitorAppointment::~VisitorAppointment() {
    Unsubscribe();
}

void VisitorAppointment::Set(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point) {
    Unsubscribe();
    _visitor = visitor;
    visitor->Movement()->Stopped.Add(this, &VisitorAppointment::OnVisitorStopped);
    visitor->Movement()->Move(point.Position());
}

void VisitorAppointment::OnVisitorStopped(Game::Visitors::Common::Visitor* /*visitor*/) {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    // After Clear there is no visitor, so a later ToFree ends here without raising Completed.
    if (!visitor) return;
    // Unhooked before Stop, so a Stopped raised by that call cannot report the arrival twice.
    Unsubscribe();
    visitor->Movement()->Stop();
    Completed.Raise(this);
}

void VisitorAppointment::ToFree() {
    OnVisitorStopped(_visitor.Get());
}

void VisitorAppointment::Clear() {
    Unsubscribe();
    _visitor = nullptr;
}

void VisitorAppointment::Unsubscribe() {
    if (Game::Visitors::Common::Visitor* visitor = _visitor.Get(); visitor && visitor->Movement())
        visitor->Movement()->Stopped.Remove(this, &VisitorAppointment::OnVisitorStopped);
}

}  // namespace Game::Interaction::Gathering
