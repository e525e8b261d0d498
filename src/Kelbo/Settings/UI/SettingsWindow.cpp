// Settings window.
#include "Kelbo/Settings/UI/SettingsWindow.h"

namespace Kelbo::Settings::UI {

void SettingsWindow::Awake() {
    // An empty button reference skips only the binding; the base step below still runs.
    if (Engine::Button* button = _selectLanguageButton.Get())
        _selectLanguageClicked = button->onClick.Connect(this, &SettingsWindow::OpenLanguageWindow);
    Window::Awake();
}

void SettingsWindow::OnDestroy() {
    _selectLanguageClicked.Reset();
    Window::OnDestroy();
}

void SettingsWindow::OpenLanguageWindow() {
    // Looked up at each click, so a click does nothing once the language window is gone.
    if (auto* languageWindow = _languageWindow.Get()) languageWindow->Open();
}

}  // namespace Kelbo::Settings::UI
