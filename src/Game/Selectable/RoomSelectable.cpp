/*
 * Sends a tap either straight to the room window or, for a closed room, through the opening
 * window. On that second path the two handlers split the outcome by whether the room is open by
 * then: still closed, Closing returns the camera; bought, Closed opens the room window, and the
 * base class returns the camera when that one closes.
 */
#include "Game/Selectable/RoomSelectable.h"

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::Selectable {

void RoomSelectable::Select() {
    if (_room == nullptr || _room->State() == nullptr) return;
    if (!IsClosed(_roomOpeningWindow) || !IsClosed(_roomWindow)) return;
    // Without the window to show, a tap would move the camera away with nothing to bring it back.
    if ((_room->IsOpen() ? _roomWindow : _roomOpeningWindow).Get() == nullptr) return;
    if (_cameraMovement) _cameraMovement->RememberCurrentPosition();
    if (_room->IsOpen()) {
        OpenRoomWindow();
        return;
    }
    if (_cameraMovement && _closedRoomCameraTargetPoint)
        _cameraMovement->MoveToTarget(*_closedRoomCameraTargetPoint, false);
    // Both handlers are attached before the window opens and each removes itself when it runs, so
    // every tap starts with a fresh pair.
    _roomOpeningWindow.Get()->Closing.Add(this, &RoomSelectable::OnOpeningWindowClosing);
    _roomOpeningWindow.Get()->Closed.Add(this, &RoomSelectable::OnOpeningWindowClosed);
    _listensOpening = true;
    OpenOn(_roomOpeningWindow.Get(), *_room->State());
}

void RoomSelectable::OnOpeningWindowClosing(Window* window) {
    window->Closing.Remove(this, &RoomSelectable::OnOpeningWindowClosing);
    if (!RoomIsOpen() && _cameraMovement) _cameraMovement->ReturnToRememberedPosition();
}

void RoomSelectable::OnOpeningWindowClosed(Window* window) {
    window->Closed.Remove(this, &RoomSelectable::OnOpeningWindowClosed);
    // Cleared here and not in the Closing handler, because the Closed subscription outlasts that
    // one.
    _listensOpening = false;
    if (RoomIsOpen()) OpenRoomWindow();
}

void RoomSelectable::OnDestroy() {
    if (_listensOpening && _roomOpeningWindow.Get()) {
        _roomOpeningWindow.Get()->Closing.Remove(this, &RoomSelectable::OnOpeningWindowClosing);
        _roomOpeningWindow.Get()->Closed.Remove(this, &RoomSelectable::OnOpeningWindowClosed);
    }
    _listensOpening = false;
    // The base drops its own room window handlers, so this call must stay.
    RoomWindowSelectable::OnDestroy();
}

}  // namespace Game::Selectable
