// One hall of the building: its rooms and its waiting room.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::GameWorld {

namespace Rooms {
class WaitingRoom;
namespace Common {
class Room;
}
}  // namespace Rooms

class BuildingHall : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // A visitor is done with one of the hall's rooms.
    Engine::Event<BuildingHall*, Visitor*> VisitorLeft;
    // One of the hall's rooms cannot hold a visitor it had admitted.
    Game::Delegates::VisitorDeniedEntry VisitorDeniedEntryRoom;
    // The hall's waiting room cannot hold a visitor it had admitted.
    Game::Delegates::VisitorDeniedEntry VisitorDeniedEntryHall;

    // Scene data.
    void SetWaitingRoom(Rooms::WaitingRoom* room) { _waitingRoom = room; }
    void SetRooms(std::vector<Rooms::Common::Room*> rooms) { _rooms = std::move(rooms); }
    Rooms::WaitingRoom* WaitingRoom() const { return _waitingRoom; }
    const std::vector<Rooms::Common::Room*>& Rooms() const { return _rooms; }

    // The room choice, then that room's answer.
    bool TryAddVisitorToRoom(Visitor* visitor);
    // The waiting room's answer.
    bool TryAddVisitorToHall(Visitor* visitor);
    // In shuffled order, the first room that is open, not yet visited on this walk and not busy; null if none.
    Rooms::Common::Room* TryGetRoom(Visitor* visitor);

    void Awake() override;
    void OnDestroy() override;

private:
    Rooms::WaitingRoom* _waitingRoom = nullptr;
    std::vector<Rooms::Common::Room*> _rooms;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::GameWorld
