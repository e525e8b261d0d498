// The departure points window's components, as the interface file declares them.
#pragma once

#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

void RegisterDeptPointsScreens(Engine::ComponentRegistry& registry);

}  // namespace Game::Scenes
