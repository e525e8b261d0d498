// Sets the application's target frame rate when created.
#include "Kelbo/Tools/FPSInstaller.h"

#include "engine/Core/Application.h"

namespace Kelbo::Tools {

void FPSInstaller::Awake() { Engine::Application::SetTargetFrameRate(_countFPS); }

}  // namespace Kelbo::Tools
