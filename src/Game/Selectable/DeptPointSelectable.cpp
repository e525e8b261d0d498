/*
 * Answers taps on departure points, sharing OpenDeptPointsWindow between both selectable types.
 * The room branch remembers the camera view and hands over to the inherited OpenRoomWindow, whose
 * closing handler brings that view back. CheckPoint and MoveTo are not part of a tap:
 * DeptPointsSelectable calls them to find the point of a picked tab and look at it.
 */
#include "Game/Selectable/DeptPointSelectable.h"

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "engine/System/Log.h"

namespace Game::Selectable {

bool OpenDeptPointsWindow(Kelbo::UI::Windows::Window* window, Game::GameWorld::Departure::DeptPoint* point) {
    // A window that is still closing is refused too, not just an open one.
    if (window == nullptr || window->State() != Kelbo::UI::Windows::StateWindow::Close) return false;
    if (point == nullptr || point->State() == nullptr) return false;
    auto* screen = dynamic_cast<IDeptPointsScreen*>(window);
    if (screen == nullptr) {
        Engine::Log::Error("DeptPointSelectable: the window ", window->gameObject().Name(),
                           " cannot open on a departure point");
        return false;
    }
    screen->Open(*point->State());
    return true;
}

void DeptPointSelectable::Select() {
    // IsClosed counts an unset window as closed, so a missing one does not block the other.
    if (!IsClosed(_deptPointsWindow) || !IsClosed(_roomWindow)) return;
    if (!RoomIsOpen()) {
        OpenDeptPointsWindow(_deptPointsWindow.Get(), _deptPoint);
        return;
    }
    // Without the window to show, a tap would move the camera away with nothing to bring it back.
    if (_roomWindow.Get() == nullptr || _room->State() == nullptr) return;
    // Must precede the opening, since a row picked in the room window moves the camera.
    if (_cameraMovement) _cameraMovement->RememberCurrentPosition();
    OpenRoomWindow();
}

bool DeptPointSelectable::CheckPoint(const DeptPointState* point) const {
    // Compares identity, not content; a null point never matches, even if the bound point has no
    // state.
    return point != nullptr && _deptPoint != nullptr && _deptPoint->State() == point;
}

void DeptPointSelectable::MoveTo() {
    if (_cameraMovement == nullptr || _places.empty() || _places.front() == nullptr) return;
    if (CameraControl::CameraTargetPoint* target = _places.front()->CameraTargetPoint())
        _cameraMovement->MoveToTarget(*target, false);
}

void OnlyDeptPointSelectable::Select() {
    OpenDeptPointsWindow(_deptPointsWindow.Get(), _deptPoint);
}

}  // namespace Game::Selectable
