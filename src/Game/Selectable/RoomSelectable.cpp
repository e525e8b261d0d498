#include "Game/Selectable/RoomSelectable.h"

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/System/Log.h"

namespace Game::Selectable {

namespace {

void OpenOn(Kelbo::UI::Windows::Window* window, Game::Core::World::Rooms::RoomState& state) {
    if (auto* screen = dynamic_cast<IRoomScreen*>(window)) {
        screen->Open(state);
        return;
    }
    Engine::Log::Error("RoomSelectable: the window ", window ? window->gameObject().Name() : "(none)",
                       " cannot open on a room");
}

}  // namespace

bool RoomSelectable::IsClosed(const Engine::Ref<Window>& ref) {
    const Window* window = ref.Get();
    return window == nullptr || window->State() == Kelbo::UI::Windows::StateWindow::Close;
}

bool RoomSelectable::CheckRoom(int roomId) const {
    return _room != nullptr && _room->Id() == roomId;
}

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
    _roomOpeningWindow.Get()->Closing.Add(this, &RoomSelectable::OnOpeningWindowClosing);
    _roomOpeningWindow.Get()->Closed.Add(this, &RoomSelectable::OnOpeningWindowClosed);
    _listensOpening = true;
    OpenOn(_roomOpeningWindow.Get(), *_room->State());
}

void RoomSelectable::OpenRoomWindow() {
    if (_room == nullptr || _room->State() == nullptr || _roomWindow.Get() == nullptr) return;
    if (_contentDisplay) _contentDisplay->Selected().Add(this, &RoomSelectable::OnContentSelected);
    OpenOn(_roomWindow.Get(), *_room->State());
    _roomWindow.Get()->Closing.Add(this, &RoomSelectable::OnRoomWindowClosing);
    _listensRoomWindow = true;
    OnSelected();
}

void RoomSelectable::OnOpeningWindowClosing(Window* window) {
    window->Closing.Remove(this, &RoomSelectable::OnOpeningWindowClosing);
    if (!_room->IsOpen() && _cameraMovement) _cameraMovement->ReturnToRememberedPosition();
}

void RoomSelectable::OnOpeningWindowClosed(Window* window) {
    window->Closed.Remove(this, &RoomSelectable::OnOpeningWindowClosed);
    _listensOpening = false;
    if (_room->IsOpen()) OpenRoomWindow();
}

void RoomSelectable::OnContentSelected(Improved::ImprovedState* state) {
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

void RoomSelectable::OnRoomWindowClosing(Window* window) {
    if (_contentDisplay) _contentDisplay->Selected().Remove(this, &RoomSelectable::OnContentSelected);
    window->Closing.Remove(this, &RoomSelectable::OnRoomWindowClosing);
    _listensRoomWindow = false;
    if (_currentPlaceSelector) _currentPlaceSelector->Deselect();
    _currentPlaceSelector = nullptr;
    if (_cameraMovement) _cameraMovement->ReturnToRememberedPosition();
    OnDeselected();
}

void RoomSelectable::StopListening() {
    if (_listensOpening && _roomOpeningWindow.Get()) {
        _roomOpeningWindow.Get()->Closing.Remove(this, &RoomSelectable::OnOpeningWindowClosing);
        _roomOpeningWindow.Get()->Closed.Remove(this, &RoomSelectable::OnOpeningWindowClosed);
    }
    if (_listensRoomWindow) {
        if (_contentDisplay) _contentDisplay->Selected().Remove(this, &RoomSelectable::OnContentSelected);
        if (_roomWindow.Get()) _roomWindow.Get()->Closing.Remove(this, &RoomSelectable::OnRoomWindowClosing);
    }
    _listensOpening = _listensRoomWindow = false;
}

void RoomSelectable::OnDestroy() {
    StopListening();
    SelectableGroup::OnDestroy();
}

}  // namespace Game::Selectable
