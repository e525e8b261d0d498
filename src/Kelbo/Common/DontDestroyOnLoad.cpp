// Keep-alive marker.
#include "Kelbo/Common/DontDestroyOnLoad.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"

namespace Kelbo::Common {

// The engine keeps the topmost object of the tree, so a marker on a child keeps its root too.
void DontDestroyOnLoad::Awake() { Engine::DontDestroyOnLoad(&gameObject()); }

}  // namespace Kelbo::Common
