// A key's text as a plain value.
#include "Kelbo/Localization/Localized/LocalizedValue.h"

namespace Kelbo::Localization::Localized {

// Reads the text once at construction and again on each language change, with the key fixed for
// life. Changed is raised only for the later reads. The destructor unsubscribes so that a
// localization that lives longer does not call a destroyed object.
LocalizedValue::LocalizedValue(std::string key) : _key(std::move(key)) {
    _localization = Localization::Instance();
    if (Localization* localization = _localization.Get()) {
        localization->LanguageChanged().Add(this, &LocalizedValue::OnLanguageChanged);
        _value = localization->GetValue(_key);
    }
}

LocalizedValue::~LocalizedValue() {
    if (Localization* localization = _localization.Get())
        localization->LanguageChanged().Remove(this, &LocalizedValue::OnLanguageChanged);
}

void LocalizedValue::OnLanguageChanged(ILocalization* localization) {
    _value = localization->GetValue(_key);
    Changed.Raise();
}

}  // namespace Kelbo::Localization::Localized
