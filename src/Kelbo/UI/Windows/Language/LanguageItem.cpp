// Language item: click to Selected, selection to the switch.
#include "Kelbo/UI/Windows/Language/LanguageItem.h"

namespace Kelbo::UI::Windows::Language {

// Turns clicks on the switch's button into Selected with this item's language, and shows the
// choice it is given through SetSelected. Awake keeps the button it bound, so OnDestroy unbinds
// that same one.
void LanguageItem::Awake() {
    if (auto* selectButton = _selectButton.Get()) _button = selectButton->Button();
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &LanguageItem::OnClick);
}

void LanguageItem::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &LanguageItem::OnClick);
    _button = nullptr;
}

void LanguageItem::OnClick() { Selected.Raise(_language); }

void LanguageItem::SetSelected(int language, bool isAutoLanguage) {
    // An item whose language has the value 2 turns on for (2, false) and off for (2, true).
    if (auto* selectButton = _selectButton.Get())
        selectButton->SetState(!isAutoLanguage && language == static_cast<int>(_language));
}

}  // namespace Kelbo::UI::Windows::Language
