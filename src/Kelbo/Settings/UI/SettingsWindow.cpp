// Settings window.
#include "Kelbo/Settings/UI/SettingsWindow.h"

namespace Kelbo::Settings::UI {

void SettingsWindow::Awake() {
    if (Engine::Button* button = _selectLanguageButton.Get()) {
        button->onClick.Add(this, &SettingsWindow::OpenLanguageWindow);
        _buttonBound = true;
    }
    Window::Awake();
}

void SettingsWindow::OnDestroy() {
    if (_buttonBound)
        if (Engine::Button* button = _selectLanguageButton.Get())
            button->onClick.Remove(this, &SettingsWindow::OpenLanguageWindow);
    _buttonBound = false;
    Window::OnDestroy();
}

void SettingsWindow::OpenLanguageWindow() {
    if (auto* languageWindow = _languageWindow.Get()) languageWindow->Open();
}

}  // namespace Kelbo::Settings::UI
