// A room that never admits.
#include "Game/GameWorld/Rooms/EmptyRoom.h"

#include "Game/Core/World/Rooms/RoomState.h"

namespace Game::GameWorld::Rooms {

// Binds the room to its state, then marks it busy for good, refuses every visitor and reports zero
// places and zero visitors.
void EmptyRoom::Init(RoomState& state) {
    BindStages(state, false);
    SetIsBusy(true);
}

bool EmptyRoom::TryAddVisitor(Visitor* /*visitor*/) {
    return false;
}

int EmptyRoom::GetFreePlacesCount() {
    return 0;
}

int EmptyRoom::VisitorCount() const {
    return 0;
}

}  // namespace Game::GameWorld::Rooms
