// The settings window: music, sound and character-animation switches bound to the settings, and the way to the
// language window.
#include <gtest/gtest.h>

#include "Kelbo/Settings/SettingsBoolValue.h"
#include "Kelbo/Settings/UI/AnimationsSettingsDisplay.h"
#include "Kelbo/Settings/UI/AudioSettingsDisplay.h"
#include "Kelbo/Settings/UI/SettingsWindow.h"
#include "Kelbo/Switches/Common/ClickerSwitch.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "kelbo/Screens/ScreensScene.h"

namespace {

using Kelbo::Localization::Languages;
using Kelbo::Settings::UI::AnimationsSettingsDisplay;
using Kelbo::Settings::UI::AudioSettingsDisplay;
using Kelbo::Settings::UI::SettingsWindow;
using Kelbo::Switches::Common::ClickerSwitch;
using Kelbo::Switches::Common::Switch;
using Kelbo::UI::Windows::StateWindow;

// The number the save record holds for English. Choosing Polish in the last test writes 27 into
// the same field.
constexpr int English = 10;

// The tests share an order: AddSingletons loads a saved record, Build puts the window together,
// and Open brings the switches in line with the settings. Opening before either of the first two
// would leave the displays nothing to read or to show.
class SettingsWindowTest : public ScreensTest::ScreensScene {
protected:
    // The switches start opposite to what the settings hold, so that only the displays can set them right.
    void Build(bool musicOn, bool soundOn, bool animationsOn) {
        Engine::GameObject* o = WindowObject("SettingsWindow");
        musicSwitch = SwitchButton<ClickerSwitch>("Music", -300, 600, o, !musicOn);
        soundSwitch = SwitchButton<ClickerSwitch>("Sound", -300, 400, o, !soundOn);
        o->AddComponent<AudioSettingsDisplay>(musicSwitch, soundSwitch);
        // This switch has no button of its own. It shows the setting, while the separate button
        // below changes it, unlike the music and sound switches, which are clicked directly.
        animationsSwitch = Engine::CreateUIObject("Animations", o)->AddComponent<Switch>(!animationsOn);
        changeAnimations = MakeButton("Change animations", -300, 200, o);
        o->AddComponent<AnimationsSettingsDisplay>(animationsSwitch, changeAnimations);
        selectLanguage = MakeButton("Select language", -300, 0, o);
        title = LocalizedText("settings", o);
        languageScreen = MakeLanguageWindow();  // drawn over the settings window
        // Added last because it takes the language window and the button, which must both exist by
        // now.
        window = o->AddComponent<SettingsWindow>(languageScreen.window, selectLanguage);
    }

    SettingsWindow* window = nullptr;
    ClickerSwitch* musicSwitch = nullptr;
    ClickerSwitch* soundSwitch = nullptr;
    Switch* animationsSwitch = nullptr;
    Engine::Button* changeAnimations = nullptr;
    Engine::Button* selectLanguage = nullptr;
    Engine::Text* title = nullptr;
    ScreensTest::LanguageScreen languageScreen;
};

TEST_F(SettingsWindowTest, MusicAndSoundClicksReachTheAudioAndTheSave) {
    // Music on and sound off, so a display that mixed up its two switches would fail the first
    // checks.
    AddSingletons(Saved(English, false, /*musicOn=*/true, /*soundOn=*/false));
    Build(true, false, true);
    window->Open();
    // Build made this switch off and the sound switch on, so both values here come from opening
    // the window.
    EXPECT_TRUE(musicSwitch->IsOn());
    EXPECT_FALSE(soundSwitch->IsOn());
    // The music needs a frame to start. Without the assertion below, the later checks for silence
    // could pass on music that never played.
    Frame();
    ASSERT_TRUE(firstSource->IsPlaying());

    // One click has to go all the way: the switch flips, the audio stops, and the record to be
    // saved changes. No frame is stepped in between.
    ClickOn(musicSwitch);
    EXPECT_FALSE(musicSwitch->IsOn());
    EXPECT_FALSE(audio->IsPlayMusic());
    EXPECT_FALSE(firstSource->IsPlaying());
    // Music alternates between two sources, so both have to be silent.
    EXPECT_FALSE(secondSource->IsPlaying());
    EXPECT_FALSE(settings->GetData().IsMusicOn);

    ClickOn(soundSwitch);
    EXPECT_TRUE(soundSwitch->IsOn());
    EXPECT_TRUE(audio->IsPlaySound());
    EXPECT_TRUE(settings->GetData().IsSoundOn);

    ClickOn(musicSwitch);
    EXPECT_TRUE(musicSwitch->IsOn());
    EXPECT_TRUE(firstSource->IsPlaying());
    EXPECT_TRUE(settings->GetData().IsMusicOn);

    // Closed, the window no longer drives the audio.
    window->Close();
    // These calls flip the switches themselves, but with the window closed the change must stop
    // there. Audio and settings keep the values from the last clicks, both on.
    musicSwitch->SetState(false);
    soundSwitch->SetState(false);
    EXPECT_TRUE(audio->IsPlayMusic());
    EXPECT_TRUE(audio->IsPlaySound());
    EXPECT_TRUE(settings->IsMusicOn);
}

TEST_F(SettingsWindowTest, TheAnimationsButtonFlipsTheSettingWhichTheSwitchMirrorsWhileShown) {
    AddSingletons(Saved(English, false));  // animations never chosen: on and automatic
    Build(true, true, true);
    window->Open();
    EXPECT_TRUE(animationsSwitch->IsOn());

    // The button changes the setting and the switch follows it, so both are checked: on to off
    // here, then back to on.
    ClickOn(changeAnimations);
    EXPECT_FALSE(settings->Animations()->Value());
    EXPECT_FALSE(animationsSwitch->IsOn());
    ClickOn(changeAnimations);
    EXPECT_TRUE(animationsSwitch->IsOn());
    // Taken after both flips, so it holds what would be saved.
    const auto saved = settings->GetData().CharacterAnimations;
    EXPECT_TRUE(saved.Value);
    EXPECT_FALSE(saved.IsAuto) << "two flips leave the value but make it the player's choice";
    EXPECT_TRUE(saved.IsInitialized);

    // No button is involved here, which shows that the switch listens to the setting and not to
    // the click.
    settings->Animations()->Set(false);  // changed elsewhere while shown
    EXPECT_FALSE(animationsSwitch->IsOn());

    window->Close();
    // The setting is now on while the switch still shows the off from before closing. Opening
    // again must read the current value, as the change itself was missed.
    settings->Animations()->Set(true);
    EXPECT_FALSE(animationsSwitch->IsOn()) << "not followed while closed";
    window->Open();
    EXPECT_TRUE(animationsSwitch->IsOn());
}

TEST_F(SettingsWindowTest, TheLanguageButtonOpensTheLanguageWindowWhoseChoiceRelocalizesTheSettings) {
    AddSingletons(Saved(English, false));
    Build(true, true, true);
    window->Open();
    EXPECT_EQ(title->GetText(), "Settings");
    // Checked before the click, so that the open state below can only come from the button.
    ASSERT_EQ(languageScreen.window->State(), StateWindow::Close);

    ClickOn(selectLanguage);
    EXPECT_EQ(languageScreen.window->State(), StateWindow::Open);
    EXPECT_EQ(languageScreen.Selection(), "0|1000000000");

    // A single choice changes the texts of both windows and the saved language number, while the
    // settings window stays open underneath.
    ClickOn(languageScreen.Item(Languages::Polish));
    EXPECT_EQ(title->GetText(), "Ustawienia");
    EXPECT_EQ(languageScreen.title->GetText(), "Język");
    EXPECT_EQ(settings->GetData().Langauge, 27);
    EXPECT_EQ(window->State(), StateWindow::Open);
}

}  // namespace
