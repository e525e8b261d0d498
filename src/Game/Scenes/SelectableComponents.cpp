// Scene registration of the taps on the world and what they select.
#include <optional>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Selectable/DeptPointSelectable.h"
#include "Game/Selectable/DeptPointsSelectable.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Game/Selectable/TapOnField.h"
#include "Game/Selectable/TapOnFieldAction.h"

namespace Game::Scenes {

// Binds the names a scene file may use to types and their setters, and creates no object itself,
// so it has to run before a file with these components is loaded. The checks demand only the world
// object a selectable stands for. Windows may stay unset at that point, because the world loads
// before the interface that holds them.
void RegisterSelectableComponents(Engine::ComponentRegistry& r) {
    using namespace Game::Selectable;
    // Has no fields, so an entry in a scene file needs nothing but the type's name.
    r.Register<MobileTapOnFieldAction>("MobileTapOnFieldAction");
    // Neither the action nor the camera is checked, so an entry that leaves one out still passes
    // registration's rules.
    r.Register<TapOnField>("TapOnField")
        .Field("tapOnFieldAction", &TapOnField::SetTapOnFieldAction)
        .Field("camera", &TapOnField::SetCamera);
    r.Register<RoomSelectable>("RoomSelectable")
        .Field("selectableCollection", &RoomSelectable::SetSelectableCollection)
        .Field("room", &RoomSelectable::SetRoom)
        .Field("roomOpeningWindow", &RoomSelectable::SetRoomOpeningWindow)
        .Field("roomWindow", &RoomSelectable::SetRoomWindow)
        .Field("contentDisplay", &RoomSelectable::SetContentDisplay)
        .Field("cameraMovement", &RoomSelectable::SetCameraMovement)
        .Field("closedRoomCameraTargetPoint", &RoomSelectable::SetClosedRoomCameraTargetPoint)
        .Field("places", &RoomSelectable::SetPlaces)
        .Check([](const RoomSelectable& s) -> std::optional<Engine::ComponentFault> {
            // An entry with a room but no roomWindow passes, and JoinRoomScreens can supply the
            // window later. An entry without a room is faulted under the field name "room", since
            // the join sets no room.
            if (s.Room() == nullptr) return Engine::ComponentFault{"room", "must be set"};
            return std::nullopt;
        });
    r.Register<DeptPointSelectable>("DeptPointSelectable")
        .Field("selectableCollection", &DeptPointSelectable::SetSelectableCollection)
        .Field("deptPoint", &DeptPointSelectable::SetDeptPoint)
        .Field("room", &DeptPointSelectable::SetRoom)
        .Field("deptPointsWindow", &DeptPointSelectable::SetDeptPointsWindow)
        .Field("roomWindow", &DeptPointSelectable::SetRoomWindow)
        .Field("contentDisplay", &DeptPointSelectable::SetContentDisplay)
        .Field("cameraMovement", &DeptPointSelectable::SetCameraMovement)
        .Field("places", &DeptPointSelectable::SetPlaces)
        .Check([](const DeptPointSelectable& s) -> std::optional<Engine::ComponentFault> {
            // Of the two world references, deptPoint and room, only deptPoint is demanded.
            if (s.DeptPoint() == nullptr) return Engine::ComponentFault{"deptPoint", "must be set"};
            return std::nullopt;
        });
    // Has neither the room window fields nor the camera and places of DeptPointSelectable, but the
    // same demand for a departure point.
    r.Register<OnlyDeptPointSelectable>("OnlyDeptPointSelectable")
        .Field("selectableCollection", &OnlyDeptPointSelectable::SetSelectableCollection)
        .Field("deptPoint", &OnlyDeptPointSelectable::SetDeptPoint)
        .Field("deptPointsWindow", &OnlyDeptPointSelectable::SetDeptPointsWindow)
        .Check([](const OnlyDeptPointSelectable& s) -> std::optional<Engine::ComponentFault> {
            if (s.DeptPoint() == nullptr) return Engine::ComponentFault{"deptPoint", "must be set"};
            return std::nullopt;
        });
    // Declares no check, so an entry with no window, no camera mover or an empty selectables list
    // is accepted here.
    r.Register<DeptPointsSelectable>("DeptPointsSelectable")
        .Field("deptPointsWindow", &DeptPointsSelectable::SetDeptPointsWindow)
        .Field("cameraMovement", &DeptPointsSelectable::SetCameraMovement)
        .Field("selectables", &DeptPointsSelectable::SetSelectables);
}

}  // namespace Game::Scenes
