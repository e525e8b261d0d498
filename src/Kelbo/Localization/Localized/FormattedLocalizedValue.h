// A key's pattern formatted with values, as a plain value that follows language changes (no event).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Kelbo/Localization/Localization.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Localization::Localized {

// Offers a formatted text that is read on demand: setters and language changes refresh a stored
// string, and Value only returns it. Owners get no notice of a change, so they have to read Value
// again instead of keeping a copy.
class FormattedLocalizedValue {
public:
    FormattedLocalizedValue();
    ~FormattedLocalizedValue();
    // The language event is subscribed with this object's address; a copy would be unsubscribed
    // yet try to remove itself when destroyed.
    FormattedLocalizedValue(const FormattedLocalizedValue&) = delete;
    FormattedLocalizedValue& operator=(const FormattedLocalizedValue&) = delete;

    const std::string& Value() const { return _value; }

    void SetKey(std::string key);
    void SetValue(std::string value);
    void SetValue(int value);
    void SetValue(std::int64_t value);
    void SetValue(float value);
    void SetValue(double value);

private:
    void OnLanguageChanged(ILocalization* localization);
    void Recompute();

    std::string _value;
    std::string _keyLocalization;
    std::string _text;
    std::vector<std::string> _values;
    Engine::Ref<Localization> _localization;
};

}  // namespace Kelbo::Localization::Localized
