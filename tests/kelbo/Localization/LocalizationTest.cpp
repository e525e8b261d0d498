// Language tables: loading, key rules, fallbacks, the start-up language and the language table.
#include <gtest/gtest.h>

#include <string>

#include "Kelbo/Localization/Languages.h"
#include "Kelbo/Localization/SystemLanguage.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Kelbo::Localization::Localization;
using Kelbo::Localization::SystemLanguage;
using LocalizationTest::DeviceLanguage;
using LocalizationTest::LogCapture;
using LocalizationTest::Scene;
using LocalizationTest::TempResources;

// Plain numbers for the languages the fixture has tables for; they must agree with SystemLanguage,
// against which the settings are compared.
constexpr int English = 10;
constexpr int Russian = 30;

// Gives every test an English and a Russian table, and no other language has a file unless the
// test writes one. Tests add the settings first and then the localization, which picks its
// language as it is added. The two tables spell the title key differently on purpose, since keys
// are lower-cased on loading.
class LocalizationLoad : public ::testing::Test {
protected:
    void SetUp() override {
        files.Language("English", {{"greeting", "Hello"}, {"Room.Title", "Room"}, {"ID", "Number"}});
        files.Language("Russian", {{"greeting", "Привет"}, {"room.title", "Комната"}});
    }
    TempResources files;
    LogCapture log;
    Scene scene;
    DeviceLanguage device{"English"};  // the device of the scene's runtime
};

TEST_F(LocalizationLoad, KeysAreStoredLowerCasedAndLookedUpAsGiven) {
    scene.AddSettings(Scene::Chosen(English));
    Localization* l = scene.AddLocalization();
    EXPECT_EQ(l->GetValue("room.title"), "Room");
    // "ID" lower-cases to "id" by ASCII rules, never to a dotless i.
    EXPECT_EQ(l->GetValue("id"), "Number");
    // Drops whatever start-up logged, so the comparison below sees only the warning of the missed
    // lookup.
    log.Clear();
    // The table holds the key lower-cased, so the file's own spelling misses.
    EXPECT_EQ(l->GetValue("Room.Title"), "Room.Title");
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"[Localization] Key Not Found: [Room.Title]"});
}

TEST_F(LocalizationLoad, MissingKeyWarnsAndShowsTheKeyWhileAnEmptyKeyGivesNothing) {
    scene.AddSettings(Scene::Chosen(English));
    Localization* l = scene.AddLocalization();
    log.Clear();
    EXPECT_EQ(l->GetValue("no.such.key"), "no.such.key");
    EXPECT_EQ(l->GetValue(""), "");
    // The comparison covers the whole list of warnings, so it also proves that the empty key was
    // answered without one.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"[Localization] Key Not Found: [no.such.key]"});
}

TEST_F(LocalizationLoad, DuplicateKeyIsLoggedAndTheRestOfTheFileStillLoads) {
    // "a" and "A" become the same key once lower-cased. The first text is kept, the second is
    // logged, and "b" shows that reading goes on after the clash.
    files.Language("German", {{"a", "first"}, {"A", "second"}, {"b", "after"}});
    scene.AddSettings(Scene::Chosen(English));
    Localization* l = scene.AddLocalization();
    // Clears the count from start-up, so the 1 expected below belongs to the German table alone.
    scene.loads = 0;
    log.Clear();
    l->SetLanguage(static_cast<int>(SystemLanguage::German));
    EXPECT_EQ(scene.loads, 1);
    EXPECT_EQ(l->GetValue("a"), "first");
    EXPECT_EQ(l->GetValue("b"), "after");
    EXPECT_TRUE(log.Contains("[Localization] Duplicate Key: [a] in Localization/German"));
}

TEST_F(LocalizationLoad, ChoosingTheCurrentLanguageNeitherReloadsNorRaises) {
    scene.AddSettings(Scene::Chosen(Russian));
    Localization* l = scene.AddLocalization();
    ASSERT_EQ(l->Language(), Russian);
    scene.loads = 0;
    // Russian is already current, so the count has to stay at 0; the switch to English right after
    // shows that a real change is counted.
    l->SetLanguage(Russian);
    EXPECT_EQ(scene.loads, 0);
    l->SetLanguage(English);
    EXPECT_EQ(scene.loads, 1);
    EXPECT_EQ(l->GetValue("greeting"), "Hello");
    EXPECT_EQ(scene.settings->Language, SystemLanguage::English);  // reaches the save
}

TEST_F(LocalizationLoad, LanguageWithoutFileShowsEnglishWhileSettingsKeepTheRequest) {
    // Replaces the fixture's English device and has to be in place before the localization is
    // added, because the automatic choice is made then.
    DeviceLanguage japanese("Japanese");
    scene.AddSettings(Kelbo::Settings::GameSettingsData{});  // automatic language
    Localization* l = scene.AddLocalization();
    // Language() names the table in use, while the settings name what was asked for. The two
    // differ here because there is no Japanese file.
    EXPECT_EQ(l->Language(), English);
    EXPECT_EQ(l->GetValue("greeting"), "Hello");
    EXPECT_EQ(scene.settings->Language, SystemLanguage::Japanese);
}

// Afrikaans has number 0. If "nothing chosen yet" were also stored as 0, this first choice would
// look like the current language and its table would never load.
TEST_F(LocalizationLoad, FirstChoiceOfLanguageZeroStillLoads) {
    files.Language("Afrikaans", {{"greeting", "Hallo"}});
    DeviceLanguage afrikaans("Afrikaans");
    scene.AddSettings(Kelbo::Settings::GameSettingsData{});
    Localization* l = scene.AddLocalization();
    EXPECT_EQ(l->Language(), 0);
    EXPECT_EQ(l->GetValue("greeting"), "Hallo");
    EXPECT_EQ(scene.settings->Language, SystemLanguage::Afrikaans);
}

TEST_F(LocalizationLoad, NumberOutsideTheTableLoadsEnglishAndNeverNamesAFile) {
    // A trap: if the number were turned straight into a file name, 99 would find this file and
    // show its text.
    files.Language("99", {{"greeting", "from a file named by the raw number"}});
    scene.AddSettings(Scene::Chosen(English));
    Localization* l = scene.AddLocalization();
    // 99 lies far outside the table, -1 just below it and 44 just above its last number, 43.
    for (int number : {99, -1, 44}) {
        scene.loads = 0;
        // Leaves English first, so falling back to it is a real change. Each round then counts two
        // loads, one for Russian and one for English.
        l->SetLanguage(static_cast<int>(SystemLanguage::Russian));
        l->SetLanguage(number);
        EXPECT_EQ(scene.loads, 2) << number;
        EXPECT_EQ(l->Language(), English) << number;
        EXPECT_EQ(l->GetValue("greeting"), "Hello") << number;
        // An unknown number is replaced in the settings as well, unlike a known language without a
        // file, whose request is kept.
        EXPECT_EQ(scene.settings->Language, SystemLanguage::English) << number;
    }
}

TEST_F(LocalizationLoad, BeforeTheSettingsEnglishIsShownThenTheSettingsDecide) {
    scene.AddSettings();  // present but not yet filled from the save
    Localization* l = scene.AddLocalization();
    EXPECT_EQ(l->GetValue("greeting"), "Hello");
    // The English texts are only a stand-by: no language counts as chosen, so the one from the
    // settings is still loaded when they arrive.
    EXPECT_EQ(l->Language(), Localization::NoLanguage);

    scene.settings->Init(Scene::Chosen(Russian));
    // The count is not reset in this test, so the 1 also shows that the stand-by English was not
    // counted as a load.
    EXPECT_EQ(scene.loads, 1);
    EXPECT_EQ(l->Language(), Russian);
    EXPECT_EQ(l->GetValue("greeting"), "Привет");

    scene.settings->Init(Scene::Chosen(English));  // the subscription was for the first load only
    EXPECT_EQ(l->Language(), Russian);
}

TEST_F(LocalizationLoad, MalformedFileFailsNamingIt) {
    // The text breaks off right after "Value":, so it is not complete JSON.
    files.Raw("German", R"({"Values":[{"Key":"a","Value":)");
    scene.AddSettings(Scene::Chosen(English));
    Localization* l = scene.AddLocalization();
    try {
        // Only a ResourceError is caught here; an exception of another type would leave the test
        // body and fail the test.
        l->SetLanguage(static_cast<int>(SystemLanguage::German));
        FAIL() << "a malformed file must not load";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Localization/German"), std::string::npos) << e.what();
    }
}

TEST_F(LocalizationLoad, ATextOfTheWrongKindFailsNamingItsEntry) {
    // The first entry is valid and the second holds the number 5 where a text belongs. Indexes
    // start at 0, so the message must point to Values[1].Value.
    files.Raw("German", R"({"Values":[{"Key":"a","Value":"x"},{"Key":"b","Value":5}]})");
    scene.AddSettings(Scene::Chosen(English));
    Localization* l = scene.AddLocalization();
    try {
        l->SetLanguage(static_cast<int>(SystemLanguage::German));
        FAIL() << "a number for a text must not load";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Localization/German"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(": field Values[1].Value: type must be string, but is number"),
                  std::string::npos)
            << e.what();
    }
}

// The determinant's choice from the settings, the device language table included.
struct DeterminantCase {
    const char* title;
    bool isAuto;
    // Has a say only when isAuto is false; the automatic cases store 30 and still expect another
    // language.
    int stored;          // saved language number
    const char* device;  // the device's language name
    int expected;
};

class MobileLanguageDeterminantCases : public ::testing::TestWithParam<DeterminantCase> {};

// Needs no table files and no localization component, because only the determinant's choice is
// checked. The determinant is handed nothing and finds the settings and the device language
// through the scene.
TEST_P(MobileLanguageDeterminantCases, StartsInTheExpectedLanguage) {
    const DeterminantCase& c = GetParam();
    Scene scene;
    DeviceLanguage device(c.device);
    Kelbo::Settings::GameSettingsData data = Scene::Chosen(c.stored);
    // Set after Chosen has built the data, so the flag of the case is the one that counts.
    data.IsAutoLanguage = c.isAuto;
    scene.AddSettings(data);
    Kelbo::Localization::MobileLanguageDeterminant determinant;
    EXPECT_EQ(determinant.GetDefaultLanguage(), c.expected) << c.title;
}

// The limit to offered languages applies to a saved choice only: 22 from the device is accepted,
// but a saved 22 becomes 10. A manual choice never looks at the device, so a saved 38 gives
// English on a Russian device. Belarusian, 3, is the one case that turns into Russian, 30, and not
// into English.
INSTANTIATE_TEST_SUITE_P(
    Settings, MobileLanguageDeterminantCases,
    ::testing::Values(DeterminantCase{"automatic follows the device", true, 30, "Japanese", 22},
                      DeterminantCase{"automatic on an unnamed device language", true, 30, "Klingon", 43},
                      DeterminantCase{"an offered choice stays", false, 28, "English", 28},
                      DeterminantCase{"Belarusian reads as Russian", false, 3, "English", 30},
                      DeterminantCase{"Ukrainian reads as English", false, 38, "Russian", 10},
                      DeterminantCase{"a language not offered reads as English", false, 22, "Japanese", 10},
                      DeterminantCase{"a saved number outside the table reads as English", false, 77, "Russian", 10}));

TEST(SystemLanguageTable, NamesRoundTripAndUnknownNumbersHaveNone) {
    // Covers the whole table, 0 to 43. Two numbers sharing a name would fail here, since the name
    // could lead back to only one of them.
    for (int number = 0; number <= 43; ++number) {
        auto name = Kelbo::Localization::SystemLanguageName(number);
        ASSERT_TRUE(name.has_value()) << number;
        EXPECT_EQ(static_cast<int>(Kelbo::Localization::SystemLanguageFromName(*name)), number) << *name;
    }
    // The round trip alone would still pass if all names were shifted by one place, so three
    // numbers are pinned to their names. Saved settings hold such numbers, so they must not move.
    EXPECT_EQ(Kelbo::Localization::SystemLanguageName(3), "Belarusian");
    EXPECT_EQ(Kelbo::Localization::SystemLanguageName(30), "Russian");
    EXPECT_EQ(Kelbo::Localization::SystemLanguageName(40), "ChineseSimplified");
    EXPECT_FALSE(Kelbo::Localization::SystemLanguageName(-1).has_value());
    EXPECT_FALSE(Kelbo::Localization::SystemLanguageName(44).has_value());
    // Names are matched with their exact case; a lower-cased one counts as unknown.
    EXPECT_EQ(Kelbo::Localization::SystemLanguageFromName("russian"), SystemLanguage::Unknown);
    int offered = 0;
    // Each true adds 1 to the sum. The range goes one step past both ends of the table, so numbers
    // without a language are asked about too.
    for (int number = -1; number <= 44; ++number) offered += Kelbo::Localization::IsOfferedLanguage(number);
    EXPECT_EQ(offered, 10);
}

}  // namespace
