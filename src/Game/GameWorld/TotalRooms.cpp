// The scene's rooms.
#include "Game/GameWorld/TotalRooms.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld {

// Both methods walk the room list and match by id. Init gives up at the first id without a state,
// so rooms earlier in the list are already initialised when it throws, while that room and those
// after it are not.
void TotalRooms::Init(Game::Core::World::Rooms::RoomStateCollection& roomStates) {
    for (Room* room : _rooms) {
        Game::Core::World::Rooms::RoomState* state = roomStates.GetItem(room->Id());
        if (state == nullptr)
            throw std::out_of_range("the scene's room " + std::to_string(room->Id()) + " has no room in the content");
        room->Init(*state);
    }
}

TotalRooms::Room* TotalRooms::GetRoom(int id) const {
    for (Room* room : _rooms)
        if (room->Id() == id) return room;
    throw std::out_of_range("the scene has no room " + std::to_string(id));
}

}  // namespace Game::GameWorld
