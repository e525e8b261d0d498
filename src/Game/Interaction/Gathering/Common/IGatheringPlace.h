// A spot between two stages of a visitor's road: it takes every visitor offered, makes it walk there and hands it
// back through VisitorLeft; VisitorCount is how many are still on their way.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"

namespace Game::Interaction::Gathering::Common {

class IGatheringPlace {
public:
    virtual ~IGatheringPlace() = default;
    virtual Game::Delegates::VisitorSink& VisitorLeft() = 0;
    // Declared for the container protocol; no gathering place raises it.
    virtual Game::Delegates::VisitorSink& VisitorTakenAway() = 0;
    virtual int VisitorCount() const = 0;
    virtual bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) = 0;
    // Takes a visitor back out (stopped, no VisitorLeft); false with null when the place has none to give.
    virtual bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) = 0;
};

}  // namespace Game::Interaction::Gathering::Common
