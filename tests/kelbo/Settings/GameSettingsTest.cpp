// Player settings: defaults, the save record and the character-animations flag.
#include <gtest/gtest.h>

#include <string>

#include "Kelbo/Settings/DefaultGameSettings.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"

namespace {

using Kelbo::Localization::SystemLanguage;
using Kelbo::Settings::GameSettings;
using Kelbo::Settings::GameSettingsData;
using Kelbo::Settings::SettingsBoolValue;
using Kelbo::Settings::SettingsBoolValueData;

// The tests pass a record to Init, then look at the live fields, at GetData, which gives the
// record to save, and at loadedWith, which lists the Loaded events.
class GameSettingsRecord : public ::testing::Test {
protected:
    void SetUp() override {
        GameSettings::ResetForTests();
        // The device language is shared by the whole process, so it is kept here and put back in
        // TearDown.
        previousLanguage = Engine::Application::SystemLanguage();
        // German is neither the English fallback nor the Russian stored in some records, so a
        // German result can only come from the device.
        Engine::Application::SetSystemLanguage("German");
        settings = runtime.CreateObject("settings")->AddComponent<GameSettings>();
        // Loaded is static and the handler captures this fixture, so TearDown has to remove it
        // before the fixture is gone.
        token = GameSettings::Loaded.Add([this](GameSettings* s) { loadedWith.push_back(s); });
    }
    void TearDown() override {
        GameSettings::Loaded.Remove(token);
        Engine::Application::SetSystemLanguage(previousLanguage);
        GameSettings::ResetForTests();
    }

    Engine::Runtime runtime;
    GameSettings* settings = nullptr;
    std::vector<GameSettings*> loadedWith;
    Engine::EventToken token = 0;
    std::string previousLanguage;
};

TEST_F(GameSettingsRecord, NewGameGetsTheDefaultsAndAnnouncesThem) {
    EXPECT_FALSE(GameSettings::IsLoaded());
    GameSettingsData fresh;
    fresh.FPS = 5;  // ignored: the record holds no real settings
    fresh.Langauge = 30;
    settings->Init(fresh);
    EXPECT_TRUE(GameSettings::IsLoaded());
    EXPECT_EQ(loadedWith, std::vector<GameSettings*>{settings});
    EXPECT_EQ(settings->FPS, 60);
    EXPECT_TRUE(settings->IsMusicOn);
    EXPECT_TRUE(settings->IsSoundOn);
    EXPECT_TRUE(settings->IsAutoLanguage);
    // The device language wins over the 30 in the record, which would have read as Russian.
    EXPECT_EQ(settings->Language, SystemLanguage::German);
    // Stops the test on null, because the next checks dereference it.
    ASSERT_NE(settings->Animations(), nullptr);
    EXPECT_TRUE(settings->Animations()->Value());
    EXPECT_TRUE(settings->Animations()->IsAuto());
}

TEST_F(GameSettingsRecord, SavedSettingsRoundTripThroughTheRecordText) {
    // Most values here differ from the defaults, such as FPS 30 against 60 and music off against
    // on, so a field lost on the way would show.
    GameSettingsData saved;
    saved.IsInitialized = true;
    saved.FPS = 30;
    saved.IsMusicOn = false;
    saved.IsSoundOn = true;
    // In field order: IsInitialized, IsAuto, Value. The player has chosen to switch the animations
    // off.
    saved.CharacterAnimations = {true, false, false};
    saved.IsAutoLanguage = false;
    saved.Langauge = 30;
    settings->Init(Engine::FromJsonText<GameSettingsData>(Engine::ToJsonText(saved), "save"));
    // With automatic language off, the stored 30 counts and the German device does not.
    EXPECT_EQ(settings->Language, SystemLanguage::Russian);
    EXPECT_FALSE(settings->Animations()->Value());

    // The key names, including the spelling of Langauge, are the save format. Renaming a field
    // would stop it from matching records already written.
    const std::string expected =
        R"({"IsInitialized":true,"FPS":30,"IsMusicOn":false,"IsSoundOn":true,)"
        R"("CharacterAnimations":{"IsInitialized":true,"IsAuto":false,"Value":false},)"
        R"("IsAutoLanguage":false,"Langauge":30})";
    EXPECT_EQ(Engine::ToJsonText(settings->GetData()), expected);
}

TEST_F(GameSettingsRecord, SavedLanguageOutsideTheTableReadsAsEnglish) {
    for (int number : {44, 99, -3}) {
        GameSettingsData saved;
        saved.IsInitialized = true;
        saved.Langauge = number;
        settings->Init(saved);
        // The fallback is English even though the device is set to German.
        EXPECT_EQ(settings->Language, SystemLanguage::English) << number;
        // The number is corrected as well, so the next save does not carry the bad value on.
        EXPECT_EQ(settings->GetData().Langauge, 10) << number;
    }
}

TEST_F(GameSettingsRecord, AnimationsFlippedTwiceKeepTheValueButAreNoLongerAutomatic) {
    settings->Init(GameSettingsData{});
    SettingsBoolValue* animations = settings->Animations();
    std::vector<bool> changes;
    // Added after Init, so the list holds only changes made by Set.
    animations->ValueChanged().Add([&](bool v) { changes.push_back(v); });
    animations->Set(!animations->Value());
    animations->Set(!animations->Value());
    animations->Set(true);  // no change, no event
    // Three calls give two events: on to off, off to on, and nothing for the repeated on.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(animations->Value());
    // Setting a value makes it the player's choice, even when it ends where it began.
    EXPECT_FALSE(animations->IsAuto());
    const SettingsBoolValueData written = settings->GetData().CharacterAnimations;
    EXPECT_TRUE(written.IsInitialized);
    EXPECT_FALSE(written.IsAuto);
    EXPECT_TRUE(written.Value);
}

TEST_F(GameSettingsRecord, DefaultSettingsComponentFillsTheSingleton) {
    // Adding the component is enough: without a frame or a call to Init here, the settings made in
    // SetUp are filled and announced.
    runtime.CreateObject("defaults")->AddComponent<Kelbo::Settings::DefaultGameSettings>();
    EXPECT_TRUE(GameSettings::IsLoaded());
    EXPECT_EQ(loadedWith, std::vector<GameSettings*>{settings});
    EXPECT_EQ(settings->FPS, 60);
}

TEST_F(GameSettingsRecord, ASecondInitKeepsTheReplacedAnimationsObjectAlive) {
    settings->Init(GameSettingsData{});
    SettingsBoolValue* first = settings->Animations();
    // This token belongs to the value's own event and hides the fixture member of that name, which
    // stays with Loaded.
    auto token = first->ValueChanged().Add([](bool) {});
    settings->Init(GameSettingsData{});
    // The second Init makes a new object, so holders of the old pointer no longer see the current
    // value, though the pointer stays valid.
    EXPECT_NE(settings->Animations(), first);
    first->ValueChanged().Remove(token);  // a display unsubscribing late must not touch freed memory
    // Loaded is raised once for each Init, not just for the first.
    EXPECT_EQ(loadedWith.size(), 2u);
}

}  // namespace
