// Starting language from the player settings.
#include "Kelbo/Localization/MobileLanguageDeterminant.h"

#include "Kelbo/Localization/Languages.h"
#include "Kelbo/Localization/SystemLanguage.h"
#include "Kelbo/Settings/GameSettings.h"

namespace Kelbo::Localization {

// Turns the player settings into a language number for Localization to load. The automatic result
// is not checked against the offered list; a language without a text file ends up as English in
// LoadLanguage.
int MobileLanguageDeterminant::GetDefaultLanguage() {
    auto* settings = Kelbo::Settings::GameSettings::Instance();
    if (!settings) return static_cast<int>(SystemLanguage::English);
    if (settings->IsAutoLanguage) return static_cast<int>(DeviceSystemLanguage());
    const int stored = static_cast<int>(settings->Language);
    if (IsOfferedLanguage(stored)) return stored;
    // Reached only because Belarusian is not in AllLanguages; once offered, it would be returned
    // above.
    if (settings->Language == SystemLanguage::Belarusian) return static_cast<int>(SystemLanguage::Russian);
    return static_cast<int>(SystemLanguage::English);
}

}  // namespace Kelbo::Localization
