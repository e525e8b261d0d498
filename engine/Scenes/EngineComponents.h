// Scene file names of the engine's own components: the interface's rectangles, canvases, widgets and layout,
// audio sources, the camera and the shapes drawn in the world, with the names of their enums; then the world's
// components (WorldComponents.h).
#pragma once

#include "engine/Scenes/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
