// Test helper for the settings and language screens: a UI scene with the settings, localization and audio
// singletons, windows that open at once, switch buttons and clicks aimed at a widget.
#pragma once

#include <string>
#include <vector>

#include "Kelbo/AudioSource/Audio.h"
#include "Kelbo/AudioSource/Music.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Localization/MobileLanguageDeterminant.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Switches/Common/ButtonSwitch.h"
#include "Kelbo/UI/Windows/Language/LanguageItem.h"
#include "Kelbo/UI/Windows/Language/LanguageWindow.h"
#include "Kelbo/UI/Windows/Language/SystemLanguageItem.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/UI/Text.h"
#include "kelbo/Localization/LocalizationTestScene.h"
#include "kelbo/UI/UiFixture.h"

namespace ScreensTest {

// The language window with the device-language item and one item per offered language, in declaration order.
struct LanguageScreen {
    Kelbo::UI::Windows::Language::LanguageWindow* window = nullptr;
    Kelbo::UI::Windows::Language::SystemLanguageItem* systemItem = nullptr;
    Kelbo::Switches::Common::ButtonSwitch* systemSwitch = nullptr;
    std::vector<Kelbo::UI::Windows::Language::LanguageItem*> items;
    std::vector<Kelbo::Switches::Common::ButtonSwitch*> switches;
    Engine::Text* title = nullptr;

    // "S|L...": the device-language switch, then each language's switch, 1 for on.
    std::string Selection() const {
        std::string shown = systemSwitch->IsOn() ? "1|" : "0|";
        for (auto* s : switches) shown += s->IsOn() ? '1' : '0';
        return shown;
    }
    Kelbo::UI::Windows::Language::LanguageItem* Item(Kelbo::Localization::Languages language) const {
        for (auto* item : items)
            if (item->Language() == language) return item;
        return nullptr;
    }
};

class ScreensScene : public KelboTests::UiFixture {
protected:
    ScreensScene() {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::AudioClip::SetLength("track", 10);
        files.Language("English", {{"settings", "Settings"}, {"language", "Language"}});
        files.Language("German", {{"settings", "Einstellungen"}, {"language", "Sprache"}});
        files.Language("Russian", {{"settings", "Настройки"}, {"language", "Язык"}});
        files.Language("Polish", {{"settings", "Ustawienia"}, {"language", "Język"}});
    }
    ~ScreensScene() override {
        Engine::AudioClip::ClearLengths();
        Kelbo::Settings::GameSettings::ResetForTests();
    }

    // A saved record: the language chosen by the player (or followed automatically), music and sound switches.
    static Kelbo::Settings::GameSettingsData Saved(int language, bool isAutoLanguage, bool musicOn = true,
                                                   bool soundOn = true) {
        Kelbo::Settings::GameSettingsData data = LocalizationTest::Scene::Chosen(language);
        data.IsAutoLanguage = isAutoLanguage;
        data.IsMusicOn = musicOn;
        data.IsSoundOn = soundOn;
        return data;
    }

    // Settings, then localization, then audio, as the game scene orders them.
    void AddSingletons(const Kelbo::Settings::GameSettingsData& data) {
        settings = Engine::CreateObject("settings")->AddComponent<Kelbo::Settings::GameSettings>();
        settings->Init(data);
        Engine::GameObject* locale = Engine::CreateObject("localization");
        auto* determinant = locale->AddComponent<Kelbo::Localization::MobileLanguageDeterminant>();
        localization = locale->AddComponent<Kelbo::Localization::Localization>(determinant);
        localization->LanguageChanged().Add([this](Kelbo::Localization::ILocalization*) { ++loads; });

        Engine::GameObject* musicObject = Engine::CreateObject("music");
        firstSource = musicObject->AddComponent<Engine::AudioSource>(Engine::AudioClip::Named("track"), true);
        secondSource = musicObject->AddComponent<Engine::AudioSource>(Engine::AudioClip::Named("track"), true);
        music = musicObject->AddComponent<Kelbo::AudioSource::Music>(firstSource, secondSource, 8.0f);
        Engine::AudioSource* sound = Engine::CreateObject("sound")->AddComponent<Engine::AudioSource>();
        audio = Engine::CreateObject("audio")->AddComponent<Kelbo::AudioSource::Audio>(music, sound);
    }

    // A hidden full-screen window object that shows and hides at once; add the window component last.
    Engine::GameObject* WindowObject(const std::string& name) {
        Engine::GameObject& o = Rect(name, 540, 960, 1080, 1920)->gameObject();
        o.SetActive(false);
        o.AddComponent<Kelbo::UI::Windows::Animations::InstantWindowAnimation>();
        return &o;
    }

    // A button at (x, y) of its parent with a switch of type S on it, built with the button.
    template <class S>
    S* SwitchButton(const std::string& name, float x, float y, Engine::GameObject* parent, bool isOn = false) {
        Engine::Button* button = MakeButton(name, x, y, parent);
        return button->gameObject().AddComponent<S>(button, isOn);
    }

    // A localized text under parent.
    Engine::Text* LocalizedText(const std::string& key, Engine::GameObject* parent) {
        Engine::GameObject* o = Engine::CreateUIObject("text:" + key, parent);
        Engine::Text* text = o->AddComponent<Engine::Text>();
        o->AddComponent<Kelbo::Localization::Localized::LocalizedTmp>(key);
        return text;
    }

    // Items in a column on the right half, so that a window below may keep its buttons on the left.
    LanguageScreen MakeLanguageWindow() {
        using namespace Kelbo::UI::Windows::Language;
        LanguageScreen screen;
        Engine::GameObject* o = WindowObject("LanguageWindow");
        screen.systemSwitch = SwitchButton<Kelbo::Switches::Common::ButtonSwitch>("System", 300, 800, o);
        screen.systemItem = screen.systemSwitch->gameObject().AddComponent<SystemLanguageItem>(screen.systemSwitch);
        float y = 650;
        for (Kelbo::Localization::Languages language : Kelbo::Localization::AllLanguages) {
            auto* s = SwitchButton<Kelbo::Switches::Common::ButtonSwitch>(
                "Language " + std::to_string(static_cast<int>(language)), 300, y, o);
            screen.switches.push_back(s);
            screen.items.push_back(s->gameObject().AddComponent<LanguageItem>(language, s));
            y -= 120;
        }
        screen.title = LocalizedText("language", o);
        screen.window = o->AddComponent<LanguageWindow>(screen.systemItem, screen.items);
        return screen;
    }

    // A click at the centre of the widget, as the player would make it.
    void ClickOn(const Engine::Component* widget) {
        Engine::RectTransform* rect = Engine::RectOf(&widget->gameObject());
        rect->SyncChain();
        const Engine::Rect r = rect->WorldRect();
        Click({r.x + r.width / 2, r.y + r.height / 2});
    }

    LocalizationTest::TempResources files;
    Kelbo::Settings::GameSettings* settings = nullptr;
    Kelbo::Localization::Localization* localization = nullptr;
    Kelbo::AudioSource::Music* music = nullptr;
    Kelbo::AudioSource::Audio* audio = nullptr;
    Engine::AudioSource* firstSource = nullptr;
    Engine::AudioSource* secondSource = nullptr;
    int loads = 0;  // LanguageChanged raised after the localization was created
};

}  // namespace ScreensTest
