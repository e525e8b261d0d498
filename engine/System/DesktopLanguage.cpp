// Locale codes to language names.
#include "engine/System/DesktopLanguage.h"

#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

// Turns the user's locale setting into an English language name. The environment lookup hands the
// first non-empty variable to the parser, which cuts out the language code and searches this table
// for it.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"en", "English"},    {"de", "German"},    {"pt", "Portuguese"}, {"ru", "Russian"}, {"es", "Spanish"},
    {"id", "Indonesian"}, {"fr", "French"},    {"pl", "Polish"},     {"tr", "Turkish"}, {"it", "Italian"},
    {"be", "Belarusian"}, {"uk", "Ukrainian"}, {"ja", "Japanese"},   {"zh", "Chinese"}, {"ko", "Korean"},
    {"nl", "Dutch"},      {"sv", "Swedish"},   {"cs", "Czech"},      {"ar", "Arabic"},  {"hi", "Hindi"},
};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // "ru_RU.UTF-8@euro": the language code is what comes before the territory, codeset and modifier.
    const std::size_t end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and the whole string is the code, so plain "de" gives
    // German. "C.UTF-8" leaves "C", which matches no entry.
    const std::string_view code = locale.substr(0, end);
    for (const auto& [known, name] : kLanguages)
        if (code == known) return name;
    return "English";
}

std::string DesktopLanguage() {
    // The first non-empty variable decides alone: LC_ALL=C gives English even when LANG is de_DE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
    return "English";
}

}  // namespace Engine
