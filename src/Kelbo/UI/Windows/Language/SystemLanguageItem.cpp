// Device-language item: click to Selected, selection to the switch.
#include "Kelbo/UI/Windows/Language/SystemLanguageItem.h"

namespace Kelbo::UI::Windows::Language {

// Turns a click on the switch's button into Selected and lets the window set the switch through
// SetSelection. The button bound in Awake is kept for OnDestroy to unbind.
void SystemLanguageItem::Awake() {
    if (auto* selectButton = _selectButton.Get()) _button = selectButton->Button();
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &SystemLanguageItem::OnClick);
}

void SystemLanguageItem::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &SystemLanguageItem::OnClick);
    _button = nullptr;
}

void SystemLanguageItem::OnClick() {
    // Set before the event, so a listener that calls SetSelection has the last word.
    SetSelection(true);
    Selected.Raise();
}

void SystemLanguageItem::SetSelection(bool on) {
    if (auto* selectButton = _selectButton.Get()) selectButton->SetState(on);
}

}  // namespace Kelbo::UI::Windows::Language
