// Window states and events around its animation.
#include "Kelbo/UI/Windows/Window.h"

#include "Kelbo/UI/Windows/Animations/Common/IWindowAnimation.h"
#include "Kelbo/UI/Windows/HidingAnimation.h"
#include "Kelbo/UI/Windows/WindowActivity.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"
#include "engine/UI/Button.h"

namespace Kelbo::UI::Windows {

// Moves a window through its states: Open and Close set the passing state, raise its event and
// hand the animation a callback, which sets the final state and raises Opened or Closed. Without
// an animation component the object is switched at once and the callback runs inside the call.
void Window::SetHidingController(HidingAnimation* hidingController) { _hidingController = hidingController; }

void Window::SetCloseButtons(const std::vector<Engine::Button*>& closeButtons) {
    const bool bound = _closeButtonsBound;
    // Buttons about to leave the list are unbound while it still names them; afterwards nothing
    // could remove their handlers. Before Awake nothing is bound, and only the list changes.
    if (bound) UnbindCloseButtons();
    _closeButtons.clear();
    for (Engine::Button* button : closeButtons) _closeButtons.emplace_back(button);
    if (bound) BindCloseButtons();
}

void Window::Awake() { BindCloseButtons(); }

void Window::OnDestroy() { UnbindCloseButtons(); }

void Window::BindCloseButtons() {
    for (auto& button : _closeButtons)
        if (button) button->onClick.Add(this, &Window::Close);
    _closeButtonsBound = true;
}

void Window::UnbindCloseButtons() {
    for (auto& button : _closeButtons)
        if (button) button->onClick.Remove(this, &Window::Close);
    _closeButtonsBound = false;
}

Animations::Common::IWindowAnimation* Window::WindowAnimation() {
    // A failed lookup is repeated at the next Open or Close, so an animation added later is found.
    if (!_windowAnimation) _windowAnimation = GetComponent<Animations::Common::IWindowAnimation>();
    if (!_windowAnimation && !_missingAnimationReported) {
        // Shown and hidden at once rather than failing: a screen without its animation still works.
        Engine::Log::Warning("window '", gameObject().Name(), "' has no window animation; it opens and closes at once");
        _missingAnimationReported = true;
    }
    return _windowAnimation.Get();
}

void Window::Open() {
    // Set before the event, so listeners that read State() already see Opening.
    _state = StateWindow::Opening;
    Opening.Raise(this);
    // The animation may end after the window is gone; the reference then reads null and the
    // callback does nothing.
    Engine::Ref<Window> self(this);
    auto done = [self] {
        if (Window* window = self.Get()) window->OnOpenAnimated();
    };
    if (auto* animation = WindowAnimation()) {
        animation->Open(done);
    } else {
        gameObject().SetActive(true);
        done();
    }
    if (!self) return;  // an opening handler destroyed the window
    if (WindowActivity* activity = WindowActivity::Instance()) activity->Add(this);
}

void Window::Close() {
    // A locked window keeps its state and raises no event.
    if (_isLocked) return;
    _state = StateWindow::Closing;
    Closing.Raise(this);
    Engine::Ref<Window> self(this);
    auto done = [self] {
        if (Window* window = self.Get()) window->OnCloseAnimated();
    };
    if (auto* animation = WindowAnimation()) {
        animation->Close(done);
    } else {
        gameObject().SetActive(false);
        done();
    }
}

void Window::OnOpenAnimated() {
    _state = StateWindow::Open;
    Opened.Raise(this);
}

void Window::OnCloseAnimated() {
    _state = StateWindow::Close;
    Closed.Raise(this);
}

}  // namespace Kelbo::UI::Windows
