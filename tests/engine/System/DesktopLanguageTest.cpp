// The language a desktop's locale names, as the game's automatic language reads it.
#include <gtest/gtest.h>

#include <string>

#include "engine/System/DesktopLanguage.h"

namespace {

// Feeds LanguageOfLocale one locale string per table row and compares the language name it
// returns, so a newly supported language needs only another row here.
struct LocaleCase {
    const char* locale;
    const char* language;
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, IsNamedAsThePlatformNamesIt) {
    EXPECT_EQ(Engine::LanguageOfLocale(GetParam().locale), GetParam().language);
}

// Territory, encoding and modifier are ignored: de_DE@euro gives German. The language code has to
// match whole, so rus does not pass for ru and, like xx, falls back to English.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleLanguage,
                         ::testing::Values(LocaleCase{"ru_RU.UTF-8", "Russian"}, LocaleCase{"de_DE@euro", "German"},
                                           LocaleCase{"pt_BR.UTF-8", "Portuguese"}, LocaleCase{"en_GB", "English"},
                                           LocaleCase{"fr", "French"}, LocaleCase{"C.UTF-8", "English"},
                                           LocaleCase{"POSIX", "English"}, LocaleCase{"", "English"},
                                           LocaleCase{"xx_YY", "English"}, LocaleCase{"rus", "English"}));

}  // namespace
