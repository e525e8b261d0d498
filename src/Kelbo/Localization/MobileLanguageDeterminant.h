// Starting language from the player settings: the device's language, or the player's choice when offered.
#pragma once

#include "Kelbo/Localization/LanguageDeterminant.h"

namespace Kelbo::Localization {

class MobileLanguageDeterminant : public LanguageDeterminant {
public:
    // Automatic: the device's language, whatever it is. Chosen: the stored language when it is offered,
    // Russian for Belarusian, English otherwise (also when no settings exist).
    int GetDefaultLanguage() override;
};

}  // namespace Kelbo::Localization
