// Scene file names of the engine's world components: navigation floors, obstacles and agents, colliders, the touch
// camera, spline movers, object pools and animators, with the easing names. The camera itself is registered with the
// interface's components (EngineComponents.h), which call this.
#pragma once

#include "engine/Scenes/ComponentRegistry.h"

namespace Engine {

void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace Engine
