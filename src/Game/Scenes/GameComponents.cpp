// One line per area; each area registers its own components from its own file.
#include "Game/Scenes/GameComponents.h"

#include "Game/Scenes/ScreenComponents.h"
#include "Game/Scenes/ScreenLinks.h"

namespace Game::Scenes {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    RegisterVisitorComponents(registry);
    RegisterWayComponents(registry);
    RegisterPlaceComponents(registry);
    RegisterDeskComponents(registry);
    RegisterRoomComponents(registry);
    RegisterDepartureComponents(registry);
    RegisterScreenComponents(registry);
    RegisterSelectableComponents(registry);
    RegisterScreenLinkComponents(registry);
    RegisterTutorialComponents(registry);
}

}  // namespace Game::Scenes
