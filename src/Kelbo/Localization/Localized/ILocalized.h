// Anything that shows a localized text and can be handed a value to show instead.
#pragma once

#include <string>

namespace Kelbo::Localization::Localized {

class ILocalized {
public:
    virtual ~ILocalized() = default;
    virtual void SetValue(const std::string& value) = 0;
};

}  // namespace Kelbo::Localization::Localized
