/*
 * Registers the two requirement checkers with the fields a scene file may set, and hands the
 * world's selectables the windows they open. Registration has to come before the loading of a file
 * that names those types, while the join searches the objects already in the scene and so has to
 * run once both the world and the interface are there. A window counts only if exactly one object
 * has it, so an ambiguous scene leaves the link as it was instead of picking a window.
 */
#include "Game/Scenes/ScreenLinks.h"

#include <optional>
#include <string>
#include <vector>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Game/UI/Windows/Rooms/RequiredCheckers.h"
#include "Game/UI/Windows/Rooms/RoomOpeningWindow.h"
#include "Game/UI/Windows/Rooms/RoomWindow.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/System/Log.h"

namespace Game::Scenes {
namespace {

// The one component of the type in the scene; null, with an error, when there is none or more than one.
template <class T>
T* TheOne(Engine::Scene& scene, const char* what) {
    // Doubles as the mark that one was already seen. With the type on objects A, B and C, A is
    // kept, B ends the search with the error, and C is not looked at.
    T* found = nullptr;
    for (Engine::GameObject* o : scene.Objects()) {
        T* c = o->GetComponent<T>();
        if (c == nullptr) continue;
        if (found != nullptr) {
            Engine::Log::Error("the game scene has more than one ", what, ": '",
                               Engine::SceneLoader::PathOf(&found->gameObject()), "' and '",
                               Engine::SceneLoader::PathOf(o), "'; room taps open neither");
            return nullptr;
        }
        found = c;
    }
    if (found == nullptr) Engine::Log::Error("the game scene has no ", what, "; room taps cannot open it");
    return found;
}

}  // namespace

void RegisterScreenLinkComponents(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Rooms;
    r.Register<RequiredRoomChecker>("RequiredRoomChecker")
        .Field("roomRequiredDisplay", &RequiredRoomChecker::SetRoomRequiredDisplay)
        .Field("cameraMovement", &RequiredRoomChecker::SetCameraMovement)
        .Field("roomSelectables", &RequiredRoomChecker::SetRoomSelectables)
        .Check([](const RequiredRoomChecker& c) -> std::optional<Engine::ComponentFault> {
            // Only the display and the camera mover are demanded; roomSelectables is not checked,
            // so a checker with an empty list still passes.
            if (c.RoomRequiredDisplay() == nullptr) return Engine::ComponentFault{"roomRequiredDisplay", "must be set"};
            if (c.CameraMovement() == nullptr) return Engine::ComponentFault{"cameraMovement", "must be set"};
            return std::nullopt;
        });
    r.Register<RequiredUnilitiesChecker>("RequiredUnilitiesChecker")
        .Field("roomWindow", &RequiredUnilitiesChecker::SetRoomWindow)
        .Field("energyRoomSelectable", &RequiredUnilitiesChecker::SetEnergyRoomSelectable)
        .Field("cameraMovement", &RequiredUnilitiesChecker::SetCameraMovement)
        .Field("utilitiesRequiredDisplays", &RequiredUnilitiesChecker::SetUtilitiesRequiredDisplays)
        .Check([](const RequiredUnilitiesChecker& c) -> std::optional<Engine::ComponentFault> {
            // roomWindow is not among the demanded fields, so a checker without it passes this
            // check.
            if (c.EnergyRoomSelectable() == nullptr)
                return Engine::ComponentFault{"energyRoomSelectable", "must be set"};
            if (c.CameraMovement() == nullptr) return Engine::ComponentFault{"cameraMovement", "must be set"};
            if (c.DisplayCount() == 0) return Engine::ComponentFault{"utilitiesRequiredDisplays", "must not be empty"};
            return std::nullopt;
        });
}

bool JoinRoomScreens(Engine::Scene& scene) {
    using namespace Game::UI::Windows::Rooms;
    // The two windows are looked up independently: if one fails, the selectables still receive the
    // other.
    auto* roomWindow = TheOne<RoomWindow>(scene, "room window");
    auto* openingWindow = TheOne<RoomOpeningWindow>(scene, "room opening window");
    RoomContentDisplay* list = nullptr;
    if (roomWindow != nullptr) {
        // The list hangs off the room window's content tab, and either step may give null. The
        // error below is logged only when the window itself was found, because TheOne has already
        // reported the other case.
        if (RoomContentTab* tab = roomWindow->ContentTab()) list = tab->ContentDisplay();
        if (list == nullptr) Engine::Log::Error("the room window has no item list; picked rows move no camera");
    }
    for (Engine::GameObject* o : scene.Objects()) {
        auto* selectable = o->GetComponent<Game::Selectable::RoomWindowSelectable>();
        if (selectable == nullptr) continue;
        // Setting only what was found keeps a link made by the scene file from being overwritten
        // with null.
        if (roomWindow != nullptr) selectable->SetRoomWindow(roomWindow);
        if (list != nullptr) selectable->SetContentDisplay(list);
        // The base type covers every selectable that leads to the room window; only those that are
        // also a RoomSelectable take the opening window.
        auto* room = dynamic_cast<Game::Selectable::RoomSelectable*>(selectable);
        if (room != nullptr && openingWindow != nullptr) room->SetRoomOpeningWindow(openingWindow);
        // Reads the links back instead of testing the lookups, so a selectable that got its window
        // from the scene file raises no error even when the lookup here failed.
        if (selectable->RoomWindow() == nullptr || (room != nullptr && room->RoomOpeningWindow() == nullptr))
            Engine::Log::Error("'", Engine::SceneLoader::PathOf(o), "' is left without its room window");
    }
    // Tells only whether the windows and the list were found. A scene that has them but no
    // selectable still returns true.
    return roomWindow != nullptr && openingWindow != nullptr && list != nullptr;
}

}  // namespace Game::Scenes
