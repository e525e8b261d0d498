// Room content or construction site, switched once when the room opens.
#include "Game/GameWorld/Rooms/RoomOpener.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Rooms {

// Shows either the room content or the construction site, by the open state of the room. Awake
// picks the first view and, for a closed room, listens for the opening, which switches the view
// and ends the listening.
void RoomOpener::Awake() {
    Core::World::Rooms::RoomState* state = _room ? _room->State() : nullptr;
    // A missing room and an unbound one both end here, with neither object switched.
    if (state == nullptr) {
        Engine::Log::Error("RoomOpener on ", gameObject().Name(), ": its room is not bound to a state; it must be ",
                           "created after the world binds the rooms");
        return;
    }
    if (!state->IsOpen()) _openChanged = state->OpenChanged().Connect(this, &RoomOpener::OnOpenChanged);
    if (_timerDisplay) {
        _timerDisplay->Init(&state->OpenTimer());
        _timerDisplay->gameObject().SetActive(true);
    }
    Show(state->IsOpen());
}

void RoomOpener::OnDestroy() {
    _openChanged.Reset();
}

void RoomOpener::OnOpenChanged(bool isOpen) {
    // The first change ends the subscription, so later changes no longer reach Show.
    _openChanged.Reset();
    Show(isOpen);
}

void RoomOpener::Show(bool isOpen) {
    // Either object may be unset; the other is still switched.
    if (_roomContent) _roomContent->SetActive(isOpen);
    if (_construction) _construction->SetActive(!isOpen);
}

}  // namespace Game::GameWorld::Rooms
