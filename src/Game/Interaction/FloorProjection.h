// Puts a spot drawn on a rectangle of floor onto the walkable floor, so that a visitor sent there can arrive
// whatever the floor's height.
#pragma once

#include "engine/Math/Math.h"

namespace Engine {
class Runtime;
}

namespace Game::Interaction {

class FloorProjection {
public:
    FloorProjection() = delete;

    // The navigation mesh's point nearest (x, height, z); that spot itself when the runtime has no mesh or
    // nothing walkable lies near it.
    static Engine::Vector3 Project(Engine::Runtime& runtime, float x, float z, float height);
};

}  // namespace Game::Interaction
