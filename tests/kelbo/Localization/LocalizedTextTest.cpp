// Localized texts on the text widget and as plain values, following language changes.
#include <gtest/gtest.h>

#include <string>

#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedValue.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Localization/Localized/LocalizedValue.h"
#include "engine/UI/Text.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Kelbo::Localization::Localized::FormattedLocalizedTmp;
using Kelbo::Localization::Localized::FormattedLocalizedValue;
using Kelbo::Localization::Localized::LocalizedTmp;
using Kelbo::Localization::Localized::LocalizedValue;
using LocalizationTest::LogCapture;
using LocalizationTest::Scene;
using LocalizationTest::TempResources;

// Checks what localized widgets and plain localized values show after a key, a value or the
// language changes. The fixture writes an English and a Russian file into a temporary resource
// root and saves English as the player's choice; the tests then create the localization and the
// texts in the order they need. A text made after the localization looks its key up at once and is
// refreshed inside SetLanguage, so the tests read the result straight after the call, without
// stepping a frame.
constexpr int English = 10;
constexpr int Russian = 30;

// Members are destroyed in reverse order: the scene with its texts and localization goes first,
// then the log sink, then the resource folder. Keep the scene last, so that it never outlives the
// files and the log it works with.
class LocalizedText : public ::testing::Test {
protected:
    void SetUp() override {
        files.Language("English", {{"title", "Settings"}, {"away", "Away for {0}"}, {"pair", "{0} of {1:D2}"}});
        files.Language("Russian", {{"title", "Настройки"}, {"away", "Нет {0}"}, {"pair", "{0} из {1:D2}"}});
        scene.AddSettings(Scene::Chosen(English));
    }
    // A text widget with a localized component beside it.
    template <class T>
    std::pair<Engine::Text*, T*> Make(const std::string& key, bool active = true) {
        Engine::GameObject* object = scene.runtime.CreateObject("text");
        // The active state is set before the components are added, so a component on an inactive
        // object has not started when Make returns. With active = false a test can hand it values
        // before its first lookup.
        object->SetActive(active);
        Engine::Text* text = object->AddComponent<Engine::Text>();
        return {text, object->AddComponent<T>(key)};
    }

    TempResources files;
    LogCapture log;
    Scene scene;
};

TEST_F(LocalizedText, TextFollowsTheLanguageAndStopsWhenDestroyed) {
    Kelbo::Localization::Localization* l = scene.AddLocalization();
    auto [text, localized] = Make<LocalizedTmp>("title");
    EXPECT_EQ(text->GetText(), "Settings");
    l->SetLanguage(Russian);
    EXPECT_EQ(text->GetText(), "Настройки");

    scene.runtime.Destroy(&localized->gameObject());
    // The step lets the destruction finish before the language changes again.
    scene.runtime.Step(0.016f);
    l->SetLanguage(English);  // a destroyed text must be off the event
    EXPECT_EQ(l->GetValue("title"), "Settings");
}

TEST_F(LocalizedText, ValueBecomesTheKeyAndNumbersAreShownAsTheyStand) {
    scene.AddLocalization();
    auto [text, localized] = Make<LocalizedTmp>("title");
    // Drops whatever was logged while loading, so that the exact comparison of warnings below sees
    // only the lookup of "5".
    log.Clear();
    localized->SetValue(5);
    EXPECT_EQ(text->GetText(), "5");
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"[Localization] Key Not Found: [5]"});
    localized->SetValue(2.5);
    EXPECT_EQ(text->GetText(), "2.5");
    localized->SetValue("away");
    EXPECT_EQ(text->GetText(), "Away for {0}");
    EXPECT_EQ(localized->Key(), "away");
}

// The localization is looked for when the text is created. One that appears later is not picked
// up, and even a language change leaves the text empty.
TEST_F(LocalizedText, TextCreatedWithoutLocalizationNeverFollowsIt) {
    auto [text, localized] = Make<LocalizedTmp>("title");
    EXPECT_EQ(text->GetText(), "");
    Kelbo::Localization::Localization* l = scene.AddLocalization();
    l->SetLanguage(Russian);
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(LocalizedText, ColourIsTheTextWidgetsColour) {
    scene.AddLocalization();
    auto [text, localized] = Make<LocalizedTmp>("title");
    localized->SetColor(Engine::Color{1, 0, 0, 0.5f});
    EXPECT_EQ(text->Color().r, 1);
    EXPECT_EQ(text->Color().g, 0);
    EXPECT_EQ(localized->Color().a, 0.5f);
}

// Values given while the object is inactive are kept and put into the pattern on activation. The
// language change formats the same "3" and "7" again with the Russian pattern.
TEST_F(LocalizedText, FormattedValuesGivenBeforeTheFirstLookupAppearWithThePattern) {
    Kelbo::Localization::Localization* l = scene.AddLocalization();
    auto [text, formatted] = Make<FormattedLocalizedTmp>("pair", false);  // not created yet
    formatted->SetValue("3", "7");
    EXPECT_EQ(text->GetText(), "");
    formatted->gameObject().SetActive(true);
    EXPECT_EQ(text->GetText(), "3 of 7");  // {1:D2} leaves a text value as it stands
    l->SetLanguage(Russian);
    EXPECT_EQ(text->GetText(), "3 из 7");
    formatted->SetValue(12);
    EXPECT_EQ(text->GetText(), "12 из {1:D2}");  // one value: the second placeholder stays visible
}

TEST_F(LocalizedText, FormattedKeyChangeWithoutResetWaitsForTheNextValue) {
    scene.AddLocalization();
    auto [text, formatted] = Make<FormattedLocalizedTmp>("title");
    EXPECT_EQ(text->GetText(), "Settings");
    // With false the new key is stored but the shown text stays. The next SetValue is what brings
    // the new pattern in.
    formatted->SetKey("away", false);
    EXPECT_EQ(text->GetText(), "Settings");
    formatted->SetValue("2h");
    EXPECT_EQ(text->GetText(), "Away for 2h");
    // Without the second argument the text is redrawn at once, and the last value is kept: "2h"
    // fills {0}, while {1:D2} has no value and is left as written.
    formatted->SetKey("pair");
    EXPECT_EQ(text->GetText(), "2h of {1:D2}");
}

TEST_F(LocalizedText, PlainValuesFollowTheLanguage) {
    Kelbo::Localization::Localization* l = scene.AddLocalization();
    LocalizedValue value("title");
    int changed = 0;
    // Added after the first lookup, so the counter sees only the language change: one switch, one
    // call.
    value.Changed.Add([&] { ++changed; });
    FormattedLocalizedValue formatted;
    formatted.SetKey("away");
    formatted.SetValue(3);
    EXPECT_EQ(value.Value(), "Settings");
    EXPECT_EQ(formatted.Value(), "Away for 3");

    l->SetLanguage(Russian);
    EXPECT_EQ(value.Value(), "Настройки");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(formatted.Value(), "Нет 3");
}

TEST(LocalizedValueLife, ValueOutlivingItsLocalizationIsSafe) {
    TempResources files;
    files.Language("English", {{"title", "Settings"}});
    auto value = std::make_unique<LocalizedValue>("title");
    EXPECT_FALSE(value->IsBound());  // no localization yet: stays empty
    EXPECT_EQ(value->Value(), "");
    {
        // The inner block ends the scene, and the localization with it, while the value declared
        // outside lives on. The value has to notice this by itself: IsBound turns false with no
        // call made on it.
        Scene scene;
        scene.AddSettings(Scene::Chosen(English));
        scene.AddLocalization();
        value = std::make_unique<LocalizedValue>("title");
        EXPECT_TRUE(value->IsBound());
        EXPECT_EQ(value->Value(), "Settings");
    }
    EXPECT_FALSE(value->IsBound());
    value.reset();  // must not touch the destroyed localization
}

}  // namespace
