// One leg of a way.
#include "Game/Ways/VisitorMoveToPoint.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Ways {

namespace Common = Game::Visitors::Common;

void VisitorMoveToPoint::Listen(Common::Visitor* visitor, int index) {
    _visitor = visitor;
    // Kept so that the group can read back, on arrival, which point was reached.
    _index = index;
    _stopped = visitor->Movement()->Stopped.Connect(this, &VisitorMoveToPoint::OnStopped);
}

void VisitorMoveToPoint::Set(Common::Visitor* visitor, const Engine::Transform& point, int index) {
    // Visitor, index and listener are in place before the movement starts, so a stop can't find
    // the record half filled.
    Listen(visitor, index);
    visitor->Movement()->Move(point.Position());
}

void VisitorMoveToPoint::Set(Common::Visitor* visitor, const Engine::NavMeshPath& path, int index) {
    Listen(visitor, index);
    visitor->Movement()->Move(path);
}

void VisitorMoveToPoint::Clear() {
    // Replacing the connection with an empty one ends the listening.
    _stopped = Engine::ScopedConnection<Common::Visitor*>();
    _visitor = nullptr;
    _index = 0;
}

void VisitorMoveToPoint::OnStopped(Common::Visitor*) {
    // Dropped before raising, because the group's handler clears this record, puts it in the
    // reserve and may at once start the visitor's next leg, perhaps with this same record. Nothing
    // here may touch the members after the raise.
    _stopped = Engine::ScopedConnection<Common::Visitor*>();
    _completed.Raise(this);
}

}  // namespace Game::Ways
