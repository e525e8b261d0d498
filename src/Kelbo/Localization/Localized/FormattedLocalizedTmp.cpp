// Text component that shows its key's pattern formatted with values.
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"

#include "Kelbo/Localization/StringFormat.h"
#include "engine/Rendering/WorldLabel.h"
#include "engine/UI/Text.h"

namespace Kelbo::Localization::Localized {

// Joins a pattern from the language table with values given by callers, whichever comes first.
// Refresh reads the pattern again on Awake, a language change or a new key, while SetValue
// replaces all the values and redraws with the pattern already held. The result goes to the
// object's text component or, failing that, its world label. Without a localization at Awake there
// is no subscription, and only SetKey can look the pattern up later.
void FormattedLocalizedTmp::Awake() {
    Localization* localization = Localization::Instance();
    if (!localization) return;
    _localization = localization;
    localization->LanguageChanged().Add(this, &FormattedLocalizedTmp::OnLanguageChanged);
    Refresh(*localization);
}

void FormattedLocalizedTmp::OnDestroy() {
    // Unsubscribes from the instance joined in Awake, which may be gone by now or differ from the
    // current singleton.
    if (Localization* localization = _localization.Get())
        localization->LanguageChanged().Remove(this, &FormattedLocalizedTmp::OnLanguageChanged);
    _localization = nullptr;
}

void FormattedLocalizedTmp::OnLanguageChanged(ILocalization*) {
    if (Localization* localization = _localization.Get()) Refresh(*localization);
}

std::string FormattedLocalizedTmp::Formatted() const {
    return _values.empty() ? _text : StringFormat::Format(_text, _values);
}

void FormattedLocalizedTmp::Refresh(Localization& localization) {
    _text = localization.GetValue(_keyLocalization);
    if (!_textMeshPro) _textMeshPro = FindTextRenderer();
    _lookedUp = true;
    // A text component shows the bare pattern while there are no values; a label is left alone
    // until some exist.
    if (Engine::Text* renderer = _textMeshPro.Get())
        renderer->SetText(Formatted());
    else if (!_values.empty())
        ShowOnLabel();
}

void FormattedLocalizedTmp::ShowValues() {
    // Before the first lookup both branches are skipped and the values simply wait. SetValue("5")
    // before Awake, with the pattern "Level {0}", shows "Level 5" once Refresh runs.
    if (Engine::Text* renderer = _textMeshPro.Get())
        renderer->SetText(StringFormat::Format(_text, _values));
    else if (_lookedUp)
        ShowOnLabel();
}

// Over the station a label stands in for the text; it shows nothing until it has values, so a pattern is never
// drawn in the world with its placeholders.
void FormattedLocalizedTmp::ShowOnLabel() {
    if (auto* label = GetComponent<Engine::WorldLabel>()) label->SetText(StringFormat::Format(_text, _values));
}

void FormattedLocalizedTmp::SetValue(const std::string& a) {
    _values = {a};
    ShowValues();
}

void FormattedLocalizedTmp::SetValue(const std::string& a, const std::string& b) {
    _values = {a, b};
    ShowValues();
}

void FormattedLocalizedTmp::SetValue(const std::string& a, const std::string& b, const std::string& c) {
    _values = {a, b, c};
    ShowValues();
}

void FormattedLocalizedTmp::SetKey(const std::string& key) {
    _keyLocalization = key;
    if (Localization* localization = Localization::Instance()) Refresh(*localization);
}

void FormattedLocalizedTmp::SetKey(const std::string& key, bool reset) {
    if (reset) {
        SetKey(key);
        return;
    }
    // Does Refresh's lookup without drawing. A language change before the next SetValue still
    // draws, using the new key with the old values.
    _keyLocalization = key;
    Localization* localization = Localization::Instance();
    if (!localization) return;
    _text = localization->GetValue(key);
    if (!_textMeshPro) _textMeshPro = FindTextRenderer();
    _lookedUp = true;
}

}  // namespace Kelbo::Localization::Localized
