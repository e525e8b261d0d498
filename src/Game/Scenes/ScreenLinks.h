// The game scene's joins between the world and the screens over it. The world loads before the interface, so
// its selectables cannot name the windows themselves: the windows are given to them here, and the components
// that lead from one screen to a world object (the requirement checkers) are declared in a links file loaded
// after both. The interface file stays loadable on its own.
#pragma once

#include "engine/Core/Scene.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

// The file loaded after the world and the interface.
inline constexpr const char* kScreenLinksSceneName = "ScreenLinks";

// The requirement checkers.
void RegisterScreenLinkComponents(Engine::ComponentRegistry& registry);

// Gives every room and departure-area selectable of the scene the room window and its item list, and every room
// selectable the room opening window. A window that is missing or found twice is logged as an error and
// false returned; a selectable that keeps no window is logged by name.
bool JoinRoomScreens(Engine::Scene& scene);

}  // namespace Game::Scenes
