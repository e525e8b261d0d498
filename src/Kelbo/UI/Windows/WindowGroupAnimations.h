// Runs the looping animations on its object while a window is shown: started at its Opening, stopped at its
// Closing, and started once when created.
#pragma once

#include <vector>

#include "Kelbo/Animations/Common/IAnimation.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Windows {

class WindowGroupAnimations : public Engine::Component {
public:
    explicit WindowGroupAnimations(Window* window) : _window(window) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnWindowOpening(Window* window);
    void OnWindowClosing(Window* window);
    void StartAll();

    Engine::Ref<Window> _window;
    std::vector<Engine::Ref<::Kelbo::Animations::Common::IAnimation>> _animations;
};

}  // namespace Kelbo::UI::Windows
