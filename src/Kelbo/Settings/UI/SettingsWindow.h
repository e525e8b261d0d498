// The settings screen: a window whose language button opens the language window.
#pragma once

#include "Kelbo/UI/Windows/Language/LanguageWindow.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Settings::UI {

class SettingsWindow : public Kelbo::UI::Windows::Window {
public:
    SettingsWindow(Kelbo::UI::Windows::Language::LanguageWindow* languageWindow, Engine::Button* selectLanguageButton)
        : _languageWindow(languageWindow), _selectLanguageButton(selectLanguageButton) {}

    // Binds the language button, then the window's own creation step.
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenLanguageWindow();

    Engine::Ref<Kelbo::UI::Windows::Language::LanguageWindow> _languageWindow;
    Engine::Ref<Engine::Button> _selectLanguageButton;
    Engine::ScopedConnection<> _selectLanguageClicked;
};

}  // namespace Kelbo::Settings::UI
