// Marks a button as one that closes its window (the window's close-button list does the work).
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::UI::Windows {

class CloseWindowButton : public Engine::Component {};

}  // namespace Kelbo::UI::Windows
