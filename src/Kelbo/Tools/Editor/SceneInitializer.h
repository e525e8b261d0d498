// Marker component for the object that carries a scene's layout tools; it does nothing itself.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Tools::Editor {

class SceneInitializer : public Engine::Component {};

}  // namespace Kelbo::Tools::Editor
