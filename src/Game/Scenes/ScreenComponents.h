// The game scene's screen components, as the interface file declares them.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

// The game's name of the interface file under data/Scenes/.
inline constexpr const char* kInterfaceSceneName = "Interface";

// The framework's widgets the screens use (switches, looks, localized texts, progress bars, tabs, the
// localization) and the game's screen components.
void RegisterScreenComponents(Engine::ComponentRegistry& registry);

// The components under the roots that the initializer's spread pass initialises, in file order (depth first).
std::vector<Engine::Component*> ThreadInitiationComponents(const std::vector<Engine::GameObject*>& roots);

}  // namespace Game::Scenes
