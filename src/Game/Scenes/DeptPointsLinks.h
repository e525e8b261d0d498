// The world's departure areas and the departure points window over them. The world loads before the interface,
// so its selectables cannot name the window themselves: it is given to them here.
#pragma once

#include "engine/Core/Scene.h"

namespace Game::Scenes {

// Gives the scene's departure points window to every departure-area selectable and to the camera follower of
// its tabs. False, with an error, when the scene has no such window or more than one.
bool JoinDeptPointsWindow(Engine::Scene& scene);

}  // namespace Game::Scenes
