// The part of a tapped world object that shows a room in the room window: the picked row's place is highlighted
// and looked at, and when the window closes the place lets go, the camera returns to the remembered view and the
// group is deselected.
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

class RoomWindowSelectable : public Kelbo::Common::Selectable::SelectableGroup {
public:
    using Window = Kelbo::UI::Windows::Window;

    explicit RoomWindowSelectable(const std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>& members = {})
        : SelectableGroup(members) {}

    bool CheckRoom(int roomId) const;
    // The room window on the room, without remembering the camera again.
    void OpenRoomWindow();
    void OnDestroy() override;

    // Scene data. The room window must also be an IRoomScreen.
    void SetRoom(Game::GameWorld::Rooms::Common::Room* room) { _room = room; }
    void SetRoomWindow(Window* window) { _roomWindow = window; }
    void SetContentDisplay(IContentSelection* display) { _contentDisplay = display; }
    void SetCameraMovement(CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    void SetPlaces(const std::vector<Improved::ImprovedPlaceSelector*>& places) { _places = places; }
    Game::GameWorld::Rooms::Common::Room* Room() const { return _room; }
    Window* RoomWindow() const { return _roomWindow.Get(); }
    IContentSelection* ContentDisplay() const { return _contentDisplay; }
    Improved::ImprovedPlaceSelector* CurrentPlaceSelector() const { return _currentPlaceSelector; }

protected:
    static bool IsClosed(const Engine::Ref<Window>& window);
    static void OpenOn(Window* window, Game::Core::World::Rooms::RoomState& state);
    bool RoomIsOpen() const;

    Game::GameWorld::Rooms::Common::Room* _room = nullptr;
    // The windows live in the interface, which may go before or after the room.
    Engine::Ref<Window> _roomWindow;
    CameraControl::CameraMovement* _cameraMovement = nullptr;
    std::vector<Improved::ImprovedPlaceSelector*> _places;

private:
    void OnContentSelected(Improved::ImprovedState* state);
    void OnRoomWindowClosing(Window* window);

    IContentSelection* _contentDisplay = nullptr;
    Improved::ImprovedPlaceSelector* _currentPlaceSelector = nullptr;
    bool _listensRoomWindow = false;
};

}  // namespace Game::Selectable
