// Empty room content.
#include "Game/GameWorld/Rooms/Content/EmptyRoomContent.h"

namespace Game::GameWorld::Rooms::Content {

void EmptyRoomContent::Init(ContentState& state) {
    _state = &state;
    InitPlaces();
}

}  // namespace Game::GameWorld::Rooms::Content
