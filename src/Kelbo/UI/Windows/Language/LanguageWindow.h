// The language choice: the device's language or one of the offered ones, applied at once and kept in the settings.
#pragma once

#include <vector>

#include "Kelbo/Localization/Languages.h"
#include "Kelbo/UI/Windows/Language/LanguageItem.h"
#include "Kelbo/UI/Windows/Language/SystemLanguageItem.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Localization {
class Localization;
}
namespace Kelbo::Settings {
class GameSettings;
}

namespace Kelbo::UI::Windows::Language {

class LanguageWindow : public Window {
public:
    LanguageWindow(SystemLanguageItem* systemLanguageItem, const std::vector<LanguageItem*>& languageItems);

    // Window creation, then the settings and localization singletons are taken.
    void Awake() override;
    // Shows the current choice, then follows the items' clicks while shown.
    void OnEnable() override;
    void OnDisable() override;

    // Sets the items from the localization's language and the settings' automatic flag.
    void Refresh();

private:
    void OnSystemLanguageSelected();
    void OnLanguageSelected(Kelbo::Localization::Languages language);

    Engine::Ref<SystemLanguageItem> _systemLanguageItem;
    std::vector<Engine::Ref<LanguageItem>> _languageItems;
    Engine::Ref<Kelbo::Settings::GameSettings> _settings;
    Engine::Ref<Kelbo::Localization::Localization> _localization;
    Engine::ScopedConnection<> _systemSelected;
    std::vector<Engine::ScopedConnection<Kelbo::Localization::Languages>> _languageSelected;
};

}  // namespace Kelbo::UI::Windows::Language
