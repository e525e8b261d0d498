// The single-visitor form of a gathering place: busy while one visitor walks to it and turns.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "Kelbo/Common/IBusy.h"

namespace Game::Interaction::Gathering::Common {

class IGatheringPoint : public virtual Kelbo::Common::IBusy {
public:
    virtual Game::Delegates::VisitorSink& VisitorLeft() = 0;
    virtual Game::Delegates::VisitorSink& VisitorTakenAway() = 0;
    // False when busy; the visitor is then left with the caller.
    virtual bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) = 0;
    virtual bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) = 0;
};

}  // namespace Game::Interaction::Gathering::Common
