// Scene file names of the engine's own components: the interface's rectangles, canvases, widgets and layout,
// audio sources and the camera, with the names of their enums.
#pragma once

#include "engine/Scenes/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
