// The language window: the choice it shows, clicks that switch the language and the texts that follow.
#include <gtest/gtest.h>

#include <string>

#include "kelbo/Screens/ScreensScene.h"

namespace {

using Kelbo::Localization::Languages;
using Kelbo::Localization::SystemLanguage;
using LocalizationTest::DeviceLanguage;
using ScreensTest::LanguageScreen;

// Follows a language choice from the saved settings or a click through to the window's switches,
// the localization and a translated title. Each test creates the singletons from a saved record,
// builds the window and opens it, then compares the row of switches with the language in use. The
// scene has texts for English, German, Russian and Polish only, which is what brings out the
// fallback to English. These constants are the numbers in which the settings store a language.
constexpr int English = 10;
constexpr int German = 15;
constexpr int Polish = 27;
constexpr int Russian = 30;

// One switch per offered language, in the order English, German, Portuguese, Russian, Spanish, Indonesian,
// French, Polish, Turkish, Italian.
struct ListingCase {
    const char* name;
    const char* device;
    int stored;
    bool isAutoLanguage;
    // The device switch, a bar, then one digit per language: "0|0100000000" has the device switch
    // off and the second language, German, on.
    const char* selection;
    int language;
    const char* title;
};

class LanguageListing : public ScreensTest::ScreensScene, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(LanguageListing, TheOpenedWindowShowsTheLanguageInUse) {
    const ListingCase& c = GetParam();
    DeviceLanguage device(c.device);
    AddSingletons(Saved(c.stored, c.isAutoLanguage));
    LanguageScreen screen = MakeLanguageWindow();
    screen.window->Open();
    EXPECT_EQ(screen.Selection(), c.selection);
    EXPECT_EQ(localization->Language(), c.language);
    EXPECT_EQ(screen.title->GetText(), c.title);
}

// A chosen language without texts falls back to English and not to the device's language: stored
// 21 on a German device still shows English, and the English switch is the one lit. With the
// automatic choice the stored number is ignored, so a stored English on a Polish device gives
// Polish, and no language switch is lit.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageListing,
    ::testing::Values(
        ListingCase{"ChosenGerman", "English", German, false, "0|0100000000", German, "Sprache"},
        ListingCase{"ChosenItalianWithoutFile", "German", 21, false, "0|1000000000", English, "Language"},
        ListingCase{"ChosenBelarusianReadsAsRussian", "English", 3, false, "0|0001000000", Russian, "Язык"},
        ListingCase{"ChosenUkrainianReadsAsEnglish", "Russian", 38, false, "0|1000000000", English, "Language"},
        ListingCase{"AutomaticPolishDevice", "Polish", English, true, "1|0000000000", Polish, "Język"},
        ListingCase{"AutomaticDeviceWithoutFile", "Japanese", English, true, "1|0000000000", English, "Language"}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

class LanguageWindowTest : public ScreensTest::ScreensScene {};

TEST_F(LanguageWindowTest, ClicksSwitchTheLanguageAndTheTextsAtOnce) {
    DeviceLanguage device("German");
    AddSingletons(Saved(English, true));
    LanguageScreen screen = MakeLanguageWindow();
    screen.window->Open();
    ASSERT_EQ(screen.Selection(), "1|0000000000");
    ASSERT_EQ(screen.title->GetText(), "Sprache");
    // The clicks are measured against this count, so loads made while the scene was set up do not
    // matter.
    const int loadsAtStart = loads;

    ClickOn(screen.Item(Languages::Russian));
    EXPECT_EQ(screen.Selection(), "0|0001000000");
    EXPECT_EQ(localization->Language(), Russian);
    EXPECT_EQ(screen.title->GetText(), "Язык");
    EXPECT_EQ(loads, loadsAtStart + 1);
    EXPECT_FALSE(settings->GetData().IsAutoLanguage);
    EXPECT_EQ(settings->GetData().Langauge, Russian);

    ClickOn(screen.Item(Languages::Russian));  // the language in use: nothing to load
    EXPECT_EQ(loads, loadsAtStart + 1);
    EXPECT_EQ(screen.Selection(), "0|0001000000");

    ClickOn(screen.systemItem);
    EXPECT_EQ(screen.Selection(), "1|0000000000");
    EXPECT_EQ(localization->Language(), German);
    EXPECT_EQ(screen.title->GetText(), "Sprache");
    EXPECT_TRUE(settings->GetData().IsAutoLanguage);
    EXPECT_EQ(settings->GetData().Langauge, German);

    // Choosing the language the device gives keeps the texts but makes it the player's choice.
    ClickOn(screen.Item(Languages::German));
    // Still two, from the clicks on Russian and on the device item: German is already loaded, so
    // this click changes only the switches and the saved choice.
    EXPECT_EQ(loads, loadsAtStart + 2);
    EXPECT_EQ(screen.Selection(), "0|0100000000");
    EXPECT_FALSE(settings->IsAutoLanguage);
    EXPECT_EQ(settings->Language, SystemLanguage::German);
}

TEST_F(LanguageWindowTest, AClosedWindowIgnoresItsItemsAndShowsChangesMadeMeanwhileWhenOpenedAgain) {
    AddSingletons(Saved(English, false));
    LanguageScreen screen = MakeLanguageWindow();
    screen.window->Open();
    screen.window->Close();
    EXPECT_FALSE(screen.systemItem->Selected.HasReceiver(screen.window));
    for (auto* item : screen.items) EXPECT_FALSE(item->Selected.HasReceiver(screen.window));

    // The events are raised directly because the closed window's items are hidden and cannot be
    // clicked.
    screen.Item(Languages::Russian)->Selected.Raise(Languages::Russian);
    screen.systemItem->Selected.Raise();
    EXPECT_EQ(localization->Language(), English);
    EXPECT_FALSE(settings->IsAutoLanguage);

    // Changed behind the closed window's back, so opening has to read the language again; Polish
    // is the eighth switch.
    localization->SetLanguage(Polish);
    screen.window->Open();
    EXPECT_EQ(screen.Selection(), "0|0000000100");
    EXPECT_EQ(screen.title->GetText(), "Język");
}

TEST_F(LanguageWindowTest, TheDeviceLanguageItemSelectsItselfOnAClick) {
    DeviceLanguage device("Japanese");  // no texts for it: English is shown
    AddSingletons(Saved(German, false));
    LanguageScreen screen = MakeLanguageWindow();
    std::vector<std::string> heard;
    // Notes the switch's state at the moment Selected arrives: "on" means that the item was
    // already switched on by then, and the single entry means that one click raises the event
    // once.
    screen.systemItem->Selected.Add([&] { heard.push_back(screen.systemSwitch->IsOn() ? "on" : "off"); });
    screen.window->Open();
    ASSERT_EQ(screen.Selection(), "0|0100000000");

    ClickOn(screen.systemItem);
    EXPECT_EQ(heard, std::vector<std::string>{"on"});
    EXPECT_EQ(screen.Selection(), "1|0000000000");
    EXPECT_EQ(localization->Language(), English);
    EXPECT_EQ(screen.title->GetText(), "Language");
    // The settings keep the device's language, so a later file for it would be used.
    EXPECT_EQ(settings->GetData().Langauge, static_cast<int>(SystemLanguage::Japanese));
    EXPECT_TRUE(settings->GetData().IsAutoLanguage);
}

}  // namespace
