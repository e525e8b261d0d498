// Window-driven animations.
#include "Kelbo/UI/Windows/WindowGroupAnimations.h"

#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/GameObject.h"

namespace Kelbo::UI::Windows {

// Collects the animations on its own object once, then starts and stops them together with the
// window's Opening and Closing. The references let an animation destroyed later be skipped, and
// OnDestroy takes both listeners off the window if it still exists.
void WindowGroupAnimations::Awake() {
    _animations.clear();
    for (auto* animation : GetComponents<::Kelbo::Animations::Common::IAnimation>()) _animations.emplace_back(animation);
    if (Window* window = _window.Get()) {
        window->Opening.Add(this, &WindowGroupAnimations::OnWindowOpening);
        window->Closing.Add(this, &WindowGroupAnimations::OnWindowClosing);
    }
    // An Opening raised before this point was not heard, so the animations are started here
    // without waiting for the next one.
    StartAll();
}

void WindowGroupAnimations::OnDestroy() {
    if (Window* window = _window.Get()) {
        window->Opening.Remove(this, &WindowGroupAnimations::OnWindowOpening);
        window->Closing.Remove(this, &WindowGroupAnimations::OnWindowClosing);
    }
}

void WindowGroupAnimations::OnWindowOpening(Window*) { StartAll(); }

void WindowGroupAnimations::OnWindowClosing(Window*) {
    for (auto& animation : _animations)
        if (animation) animation->StopAnimation();
}

void WindowGroupAnimations::StartAll() {
    for (auto& animation : _animations)
        if (animation) animation->StartAnimation();
}

}  // namespace Kelbo::UI::Windows
