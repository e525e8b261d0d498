// Every room of the scene, bound to its state at world start-up.
#pragma once

#include <vector>

#include "engine/Core/Component.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::GameWorld {

namespace Rooms::Common {
class Room;
}

class TotalRooms : public Engine::Component {
public:
    using Room = Rooms::Common::Room;

    // Scene data.
    void SetRooms(std::vector<Room*> rooms) { _rooms = std::move(rooms); }

    // Each room, in list order, gets the state of its id (std::out_of_range for an id the content lacks).
    void Init(Game::Core::World::Rooms::RoomStateCollection& roomStates);
    // The first room with the id; std::out_of_range when there is none.
    Room* GetRoom(int id) const;

    std::vector<Room*>::const_iterator begin() const { return _rooms.begin(); }
    std::vector<Room*>::const_iterator end() const { return _rooms.end(); }
    const std::vector<Room*>& Rooms() const { return _rooms; }

private:
    std::vector<Room*> _rooms;
};

}  // namespace Game::GameWorld
