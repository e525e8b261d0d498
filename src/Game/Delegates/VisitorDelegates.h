// The events by which visitor containers hand visitors back to their owners. Each carries the visitor.
//   VisitorLeft: the container is done with the visitor; the listener routes it on at once.
//   VisitorTakenAway: a room has taken a visitor in from its entrance.
//   VisitorDeniedEntry: a room cannot hold a visitor it had already admitted; the owner routes it elsewhere.
#pragma once

#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Delegates {

using VisitorLeft = Engine::Event<Game::Visitors::Common::Visitor*>;
using VisitorTakenAway = Engine::Event<Game::Visitors::Common::Visitor*>;
using VisitorDeniedEntry = Engine::Event<Game::Visitors::Common::Visitor*>;
// The subscribing side of any of them, as interfaces hand it out.
using VisitorSink = Engine::Sink<Game::Visitors::Common::Visitor*>;

}  // namespace Game::Delegates
