// A tapped room opens its window: the room window when the room is open, the room opening window when it is
// closed. The camera view at the tap is remembered and comes back when the window closes; a room bought from
// the opening window goes straight on to its room window, and closing that returns to the view of the tap.
#pragma once

#include <vector>

#include "Game/Selectable/RoomScreens.h"
#include "Kelbo/Common/Selectable/SelectableGroup.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}
namespace Game::CameraControl {
class CameraMovement;
class CameraTargetPoint;
}  // namespace Game::CameraControl
namespace Game::Improved {
class ImprovedPlaceSelector;
}
namespace Game::Selectable {

class RoomSelectable : public Kelbo::Common::Selectable::SelectableGroup {
public:
    using Window = Kelbo::UI::Windows::Window;

    explicit RoomSelectable(const std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>& members = {})
        : SelectableGroup(members) {}

    void Select() override;
    bool CheckRoom(int roomId) const;
    // The room window on the room, without remembering the camera again.
    void OpenRoomWindow();
    void OnDestroy() override;

    // Scene data. Both windows must also be IRoomScreen; the content display an IContentSelection.
    void SetRoom(Game::GameWorld::Rooms::Common::Room* room) { _room = room; }
    void SetRoomOpeningWindow(Window* window) { _roomOpeningWindow = window; }
    void SetRoomWindow(Window* window) { _roomWindow = window; }
    void SetContentDisplay(IContentSelection* display) { _contentDisplay = display; }
    void SetCameraMovement(CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    void SetClosedRoomCameraTargetPoint(CameraControl::CameraTargetPoint* target) {
        _closedRoomCameraTargetPoint = target;
    }
    void SetPlaces(const std::vector<Improved::ImprovedPlaceSelector*>& places) { _places = places; }
    Game::GameWorld::Rooms::Common::Room* Room() const { return _room; }
    Improved::ImprovedPlaceSelector* CurrentPlaceSelector() const { return _currentPlaceSelector; }

private:
    static bool IsClosed(const Engine::Ref<Window>& window);
    void OnOpeningWindowClosing(Window* window);
    void OnOpeningWindowClosed(Window* window);
    void OnContentSelected(Improved::ImprovedState* state);
    void OnRoomWindowClosing(Window* window);
    void StopListening();

    Game::GameWorld::Rooms::Common::Room* _room = nullptr;
    // The windows live in the interface, which may go before or after the room.
    Engine::Ref<Window> _roomOpeningWindow;
    Engine::Ref<Window> _roomWindow;
    IContentSelection* _contentDisplay = nullptr;
    CameraControl::CameraMovement* _cameraMovement = nullptr;
    CameraControl::CameraTargetPoint* _closedRoomCameraTargetPoint = nullptr;
    std::vector<Improved::ImprovedPlaceSelector*> _places;
    Improved::ImprovedPlaceSelector* _currentPlaceSelector = nullptr;
    bool _listensOpening = false;
    bool _listensRoomWindow = false;
};

}  // namespace Game::Selectable
