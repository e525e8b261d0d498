// A key's pattern formatted with values, as a plain value.
#include "Kelbo/Localization/Localized/FormattedLocalizedValue.h"

#include "Kelbo/Localization/NumberText.h"
#include "Kelbo/Localization/StringFormat.h"

namespace Kelbo::Localization::Localized {

// Keeps a finished string by caching the pattern and the values apart: a new key or language
// rebuilds both steps in Recompute, a new value only formats the cached pattern again. The
// localization is bound once, here, so an object built before the singleton exists never follows
// it and its pattern stays empty.
FormattedLocalizedValue::FormattedLocalizedValue() {
    _localization = Localization::Instance();
    if (Localization* localization = _localization.Get())
        localization->LanguageChanged().Add(this, &FormattedLocalizedValue::OnLanguageChanged);
}

FormattedLocalizedValue::~FormattedLocalizedValue() {
    if (Localization* localization = _localization.Get())
        localization->LanguageChanged().Remove(this, &FormattedLocalizedValue::OnLanguageChanged);
}

void FormattedLocalizedValue::SetKey(std::string key) {
    _keyLocalization = std::move(key);
    Recompute();
}

void FormattedLocalizedValue::Recompute() {
    Localization* localization = _localization.Get();
    _text = localization ? localization->GetValue(_keyLocalization) : std::string();
    // Values outlive a key change: with the value "5", going from "{0} coins" to "{0} gems" gives
    // "5 gems" at once.
    _value = _values.empty() ? _text : StringFormat::Format(_text, _values);
}

void FormattedLocalizedValue::OnLanguageChanged(ILocalization*) { Recompute(); }

void FormattedLocalizedValue::SetValue(std::string value) {
    // A value given before SetKey is kept and applied when the pattern arrives.
    _values = {std::move(value)};
    _value = StringFormat::Format(_text, _values);
}

// The std::string result selects the text overload, so this does not call itself.
void FormattedLocalizedValue::SetValue(int value) { SetValue(NumberText::ToText(value)); }
void FormattedLocalizedValue::SetValue(std::int64_t value) { SetValue(NumberText::ToText(value)); }
void FormattedLocalizedValue::SetValue(float value) { SetValue(NumberText::ToText(value)); }
void FormattedLocalizedValue::SetValue(double value) { SetValue(NumberText::ToText(value)); }

}  // namespace Kelbo::Localization::Localized
