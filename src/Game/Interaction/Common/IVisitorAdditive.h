// What every visitor container offers: take a visitor (walking in, or placed at once on a restore), give one out,
// and hand visitors back through VisitorLeft. Busy: the container would refuse a visitor now.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "Kelbo/Common/IBusy.h"

namespace Game::Interaction::Common {

class IVisitorAdditive : public virtual Kelbo::Common::IBusy {
public:
    virtual Game::Delegates::VisitorSink& VisitorLeft() = 0;
    virtual Game::Delegates::VisitorSink& VisitorTakenAway() = 0;
    // True: the container owns the visitor until it raises VisitorLeft or gives it out. False: nothing happened
    // to the visitor; the caller keeps it.
    virtual bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) = 0;
    // The same, the visitor placed at once (restoring a saved game).
    virtual bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) = 0;
    // Takes a visitor out: stopped and forgotten, with no VisitorLeft. False with null when there is none.
    virtual bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) = 0;
};

}  // namespace Game::Interaction::Common
