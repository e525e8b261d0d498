/*
 * Runs one showing of the room window from opening to closing. OpenRoomWindow subscribes to the
 * row picks and to the window's Closing, OnContentSelected moves the highlight and the camera with
 * each pick, and OnRoomWindowClosing undoes it all. The camera view must have been remembered by
 * the caller before OpenRoomWindow, since closing returns to it.
 */
#include "Game/Selectable/RoomWindowSelectable.h"

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "engine/System/Log.h"

namespace Game::Selectable {

bool RoomWindowSelectable::IsClosed(const Engine::Ref<Window>& ref) {
    const Window* window = ref.Get();
    return window == nullptr || window->State() == Kelbo::UI::Windows::StateWindow::Close;
}

void RoomWindowSelectable::OpenOn(Window* window, Game::Core::World::Rooms::RoomState& state) {
    // The cast gives null for a missing window as well as for one of the wrong type, hence the
    // "(none)" in the message.
    if (auto* screen = dynamic_cast<IRoomScreen*>(window)) {
        screen->Open(state);
        return;
    }
    Engine::Log::Error("RoomSelectable: the window ", window ? window->gameObject().Name() : "(none)",
                       " cannot open on a room");
}

bool RoomWindowSelectable::RoomIsOpen() const {
    return _room != nullptr && _room->IsOpen();
}

bool RoomWindowSelectable::CheckRoom(int roomId) const {
    return _room != nullptr && _room->Id() == roomId;
}

void RoomWindowSelectable::OpenRoomWindow() {
    if (_room == nullptr || _room->State() == nullptr || _roomWindow.Get() == nullptr) return;
    // Subscribed before the window opens, so that a row selected during the opening is already
    // heard.
    if (_contentDisplay) _contentDisplay->Selected().Add(this, &RoomWindowSelectable::OnContentSelected);
    OpenOn(_roomWindow.Get(), *_room->State());
    _roomWindow.Get()->Closing.Add(this, &RoomWindowSelectable::OnRoomWindowClosing);
    _listensRoomWindow = true;
    OnSelected();
}

void RoomWindowSelectable::OnContentSelected(Improved::ImprovedState* state) {
    // The old place lets go before the search, so a state that matches no place leaves nothing
    // highlighted and the camera where it is.
    if (_currentPlaceSelector) _currentPlaceSelector->Deselect();
    _currentPlaceSelector = nullptr;
    for (Improved::ImprovedPlaceSelector* place : _places) {
        if (place == nullptr || place->ImprovedState() != state) continue;
        _currentPlaceSelector = place;
        place->Select();
        if (_cameraMovement && place->CameraTargetPoint())
            _cameraMovement->MoveToTarget(*place->CameraTargetPoint(), false);
        return;
    }
}

void RoomWindowSelectable::OnRoomWindowClosing(Window* window) {
    // Picks are cut off first, so none can move the camera once it is on its way back.
    if (_contentDisplay) _contentDisplay->Selected().Remove(this, &RoomWindowSelectable::OnContentSelected);
    window->Closing.Remove(this, &RoomWindowSelectable::OnRoomWindowClosing);
    _listensRoomWindow = false;
    if (_currentPlaceSelector) _currentPlaceSelector->Deselect();
    _currentPlaceSelector = nullptr;
    if (_cameraMovement) _cameraMovement->ReturnToRememberedPosition();
    OnDeselected();
}

void RoomWindowSelectable::OnDestroy() {
    // Reached with the window still up, this only detaches the handlers, which would otherwise
    // point at a destroyed object.
    if (_listensRoomWindow) {
        if (_contentDisplay) _contentDisplay->Selected().Remove(this, &RoomWindowSelectable::OnContentSelected);
        if (_roomWindow.Get()) _roomWindow.Get()->Closing.Remove(this, &RoomWindowSelectable::OnRoomWindowClosing);
    }
    _listensRoomWindow = false;
    SelectableGroup::OnDestroy();
}

}  // namespace Game::Selectable
