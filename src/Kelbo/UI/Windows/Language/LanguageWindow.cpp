// Language window: items in, settings and localization out.
#include "Kelbo/UI/Windows/Language/LanguageWindow.h"

#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Settings/GameSettings.h"

namespace Kelbo::UI::Windows::Language {

using Kelbo::Localization::Languages;
using Kelbo::Settings::GameSettings;

// Carries clicks from the items into the settings' automatic flag and the localization, then sets
// every item again from those two, so the items never decide the choice themselves. Awake has to
// come before OnEnable, because Refresh and both click handlers work through the references it
// takes and skip whichever is null. The click connections last from OnEnable to OnDisable.
LanguageWindow::LanguageWindow(SystemLanguageItem* systemLanguageItem, const std::vector<LanguageItem*>& languageItems)
    : _systemLanguageItem(systemLanguageItem) {
    for (LanguageItem* item : languageItems) _languageItems.emplace_back(item);
}

void LanguageWindow::Awake() {
    Window::Awake();
    _settings = GameSettings::Instance();
    _localization = Kelbo::Localization::Localization::Instance();
}

void LanguageWindow::OnEnable() {
    Refresh();
    if (SystemLanguageItem* item = _systemLanguageItem.Get())
        _systemSelected = item->Selected.Connect(this, &LanguageWindow::OnSystemLanguageSelected);
    // Old connections go first, so enabling twice does not make one click arrive twice.
    _languageSelected.clear();
    for (auto& ref : _languageItems)
        if (LanguageItem* item = ref.Get())
            _languageSelected.emplace_back(item->Selected.Connect(this, &LanguageWindow::OnLanguageSelected));
}

void LanguageWindow::OnDisable() {
    _systemSelected.Reset();
    _languageSelected.clear();
}

void LanguageWindow::Refresh() {
    const auto* localization = _localization.Get();
    const GameSettings* settings = _settings.Get();
    const int language = localization ? localization->Language() : Kelbo::Localization::Localization::NoLanguage;
    // Without settings the language is the determinant's fixed choice, never the device's.
    const bool isAutoLanguage = settings && settings->IsAutoLanguage;
    if (SystemLanguageItem* item = _systemLanguageItem.Get()) item->SetSelection(isAutoLanguage);
    for (auto& ref : _languageItems)
        if (LanguageItem* item = ref.Get()) item->SetSelected(language, isAutoLanguage);
}

// Refresh comes last because it reads back both values changed here.
void LanguageWindow::OnSystemLanguageSelected() {
    if (GameSettings* settings = _settings.Get()) settings->IsAutoLanguage = true;
    if (auto* localization = _localization.Get()) localization->SetDefaultLanguage();
    Refresh();
}

void LanguageWindow::OnLanguageSelected(Languages language) {
    // The flag has to be off before Refresh: while it is on, SetSelected keeps every language item
    // off, the clicked one included.
    if (GameSettings* settings = _settings.Get()) settings->IsAutoLanguage = false;
    if (auto* localization = _localization.Get()) localization->SetLanguage(static_cast<int>(language));
    Refresh();
}

}  // namespace Kelbo::UI::Windows::Language
