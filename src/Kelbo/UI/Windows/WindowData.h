// One button that opens one window.
#pragma once

#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::UI::Windows {

struct WindowData {
    Engine::Ref<Kelbo::UI::Windows::Window> Window;
    Engine::Ref<Engine::Button> OpenButton;
};

}  // namespace Kelbo::UI::Windows
