// A room as the building sees it: it admits visitors and hands them back when they are done, or when it cannot
// hold one it had admitted.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "Kelbo/Common/IBusy.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Rooms::Common {

class IRoom : public virtual Kelbo::Common::IBusy {
public:
    virtual int Id() const = 0;
    // The visitor is done with the room.
    virtual Game::Delegates::VisitorSink& VisitorLeft() = 0;
    // The room has taken the visitor in from its entrance.
    virtual Game::Delegates::VisitorSink& VisitorTakenAway() = 0;
    // The room cannot hold a visitor it had admitted; the owner routes it elsewhere.
    virtual Game::Delegates::VisitorSink& VisitorDeniedEntry() = 0;
    // True: the visitor was handed to the entrance. False: nothing happened to it.
    virtual bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) = 0;
};

}  // namespace Game::GameWorld::Rooms::Common
