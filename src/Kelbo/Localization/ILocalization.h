// What text users need of the localization: the current table's lookups and the language-change event.
#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Event.h"

namespace Kelbo::Localization {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual Engine::Sink<ILocalization*>& LanguageChanged() = 0;
    // The text of a lower-case key; an empty key gives an empty text, an unknown key gives the key itself.
    virtual std::string GetValue(std::string_view key) = 0;
};

}  // namespace Kelbo::Localization
