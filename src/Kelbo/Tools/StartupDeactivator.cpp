// Hides its own object when created.
#include "Kelbo/Tools/StartupDeactivator.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Tools {

void StartupDeactivator::Awake() { gameObject().SetActive(false); }

}  // namespace Kelbo::Tools
