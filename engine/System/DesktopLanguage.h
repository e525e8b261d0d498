// The device language on a desktop: the language of the user's locale settings (LC_ALL, LC_MESSAGES, LANG), by
// the English name the platform reports for a phone's language ("Russian" for "ru_RU.UTF-8").
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// "English" when no locale is set, for the C and POSIX locales and for codes without a name here.
std::string LanguageOfLocale(std::string_view locale);
// From the environment, in the order the C library reads it.
std::string DesktopLanguage();

}  // namespace Engine
