// A tapped room opens its window: the room window when the room is open, the room opening window when it is
// closed. The camera view at the tap is remembered and comes back when the window closes; a room bought from
// the opening window goes straight on to its room window, and closing that returns to the view of the tap.
#pragma once

#include <vector>

#include "Game/Selectable/RoomWindowSelectable.h"

namespace Game::Selectable {

class RoomSelectable : public RoomWindowSelectable {
public:
    explicit RoomSelectable(const std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>& members = {})
        : RoomWindowSelectable(members) {}

    void Select() override;
    void OnDestroy() override;

    // Scene data. The opening window must also be an IRoomScreen.
    void SetRoomOpeningWindow(Window* window) { _roomOpeningWindow = window; }
    void SetClosedRoomCameraTargetPoint(CameraControl::CameraTargetPoint* target) {
        _closedRoomCameraTargetPoint = target;
    }
    Window* RoomOpeningWindow() const { return _roomOpeningWindow.Get(); }

private:
    void OnOpeningWindowClosing(Window* window);
    void OnOpeningWindowClosed(Window* window);

    Engine::Ref<Window> _roomOpeningWindow;
    CameraControl::CameraTargetPoint* _closedRoomCameraTargetPoint = nullptr;
    bool _listensOpening = false;
};

}  // namespace Game::Selectable
