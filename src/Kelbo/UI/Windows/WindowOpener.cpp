// Open buttons.
#include "Kelbo/UI/Windows/WindowOpener.h"

#include "Kelbo/UI/Windows/Window.h"

namespace Kelbo::UI::Windows {

// Gives each button a handler that opens its record's window, and keeps the tokens so OnDestroy
// can remove exactly those handlers.
void WindowOpener::Awake() {
    _tokens.clear();
    for (const WindowData& data : _windows) {
        Engine::EventToken token = 0;
        if (Engine::Button* button = data.OpenButton.Get()) {
            Engine::Ref<Window> window = data.Window;
            token = button->onClick.Add([window] {
                if (window) window->Open();
            });
        }
        // A record without a button stores 0, which keeps _tokens[i] paired with _windows[i].
        _tokens.push_back(token);
    }
}

void WindowOpener::OnDestroy() {
    for (std::size_t i = 0; i < _tokens.size() && i < _windows.size(); ++i)
        if (Engine::Button* button = _windows[i].OpenButton.Get()) button->onClick.Remove(_tokens[i]);
    _tokens.clear();
}

}  // namespace Kelbo::UI::Windows
