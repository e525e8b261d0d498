// Floor spots through the runtime's navigation mesh.
#include "Game/Interaction/FloorProjection.h"

#include "engine/Navigation/NavigationSystem.h"

namespace Game::Interaction {

// Snaps a floor spot to the navigation mesh, handing back the spot unchanged when the mesh is
// absent, not yet built or has no point to offer for it.
Engine::Vector3 FloorProjection::Project(Engine::Runtime& runtime, float x, float z, float height) {
    const Engine::Vector3 spot{x, height, z};
    Engine::NavigationSystem* navigation = Engine::NavigationSystem::Of(&runtime);
    if (!navigation || !navigation->IsBuilt()) return spot;
    Engine::Vector3 onFloor;
    return navigation->SamplePosition(spot, onFloor) ? onFloor : spot;
}

}  // namespace Game::Interaction
