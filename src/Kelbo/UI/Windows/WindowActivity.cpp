// Window list and back key.
#include "Kelbo/UI/Windows/WindowActivity.h"

#include "Kelbo/UI/Windows/Window.h"
#include "engine/Input/Input.h"

namespace Kelbo::UI::Windows {

// Keeps windows in opening order by listening to each one's Closing, and closes the newest on the
// back key. Closing takes a window off the list, so Update itself removes only destroyed ones.
void WindowActivity::Add(Window* window) {
    if (!window) return;
    _windows.emplace_back(window);
    window->Closing.Add(this, &WindowActivity::OnWindowClosing);
}

void WindowActivity::OnWindowClosing(Window* window) {
    // Walking backwards keeps the remaining indices valid after an erase: closing A in [A, B, A]
    // removes 2, then 0, and leaves [B].
    for (std::size_t i = _windows.size(); i-- > 0;) {
        if (_windows[i].Get() != window) continue;
        window->Closing.Remove(this, &WindowActivity::OnWindowClosing);
        _windows.erase(_windows.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void WindowActivity::Update() {
    if (!_isActive || !Engine::Input::BackKeyDown()) return;
    // A window destroyed while listed has no Closing left to take it off.
    while (!_windows.empty() && !_windows.back()) _windows.pop_back();
    if (!_windows.empty()) _windows.back()->Close();
}

void WindowActivity::OnDestroy() {
    for (auto& window : _windows)
        if (window) window->Closing.Remove(this, &WindowActivity::OnWindowClosing);
    _windows.clear();
}

}  // namespace Kelbo::UI::Windows
