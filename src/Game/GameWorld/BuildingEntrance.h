// The building's entrance: the tickets room, whose two events it relays.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::GameWorld {

namespace Rooms::Common {
class Room;
}

class BuildingEntrance : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // The tickets room is done with the visitor.
    Game::Delegates::VisitorLeft VisitorLeft;
    // The tickets room admitted the visitor but cannot hold it.
    Game::Delegates::VisitorDeniedEntry VisitorDeniedEntry;

    // Scene data.
    void SetTicketsRoom(Rooms::Common::Room* room) { _ticketsRoom = room; }
    Rooms::Common::Room* TicketsRoom() const { return _ticketsRoom; }

    bool TryAddVisitor(Visitor* visitor);

    void Awake() override;
    void OnDestroy() override;

private:
    Rooms::Common::Room* _ticketsRoom = nullptr;
    Engine::ScopedConnection<Visitor*> _left;
    Engine::ScopedConnection<Visitor*> _denied;
};

}  // namespace Game::GameWorld
