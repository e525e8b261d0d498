// Scene file names of the shapes drawn in the world (boxes, floors, figures, labels, particle bursts).
#pragma once

#include "engine/Scenes/ComponentRegistry.h"

namespace Engine {

void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace Engine
