// A key's text as a plain value that follows language changes and tells its listeners.
#pragma once

#include <string>

#include "Kelbo/Localization/Localization.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Localization::Localized {

class LocalizedValue {
public:
    // Without a localization singleton the value stays empty and never follows a language.
    explicit LocalizedValue(std::string key);
    ~LocalizedValue();
    LocalizedValue(const LocalizedValue&) = delete;
    LocalizedValue& operator=(const LocalizedValue&) = delete;

    const std::string& Value() const { return _value; }
    // True while subscribed to a live localization.
    bool IsBound() const { return static_cast<bool>(_localization); }

    // Raised after Value has followed a language change.
    Engine::Event<> Changed;

private:
    void OnLanguageChanged(ILocalization* localization);

    std::string _value;
    std::string _key;
    Engine::Ref<Localization> _localization;
};

}  // namespace Kelbo::Localization::Localized
