// Language numbers to names and back, only through the table.
#include "Kelbo/Localization/SystemLanguage.h"

#include <iterator>

#include "engine/Core/Application.h"

namespace Kelbo::Localization {
namespace {

using Names = Kelbo::Common::Extensions::EnumNames<SystemLanguage>;

// The table lists every number once, in order, so a number indexes its entry.
constexpr bool IndexedByNumber() {
    for (std::size_t i = 0; i < std::size(Names::Values); ++i)
        if (static_cast<std::size_t>(Names::Values[i].first) != i) return false;
    return std::size(Names::Values) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1;
}
static_assert(IndexedByNumber());

}  // namespace

bool IsSystemLanguage(int language) {
    return language >= 0 && language < static_cast<int>(std::size(Names::Values));
}

std::optional<std::string_view> SystemLanguageName(int language) {
    if (!IsSystemLanguage(language)) return std::nullopt;
    return Names::Values[language].second;
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
    for (const auto& [value, text] : Names::Values)
        if (text == name) return value;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() { return SystemLanguageFromName(Engine::Application::SystemLanguage()); }

}  // namespace Kelbo::Localization
