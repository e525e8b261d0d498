// The player's settings, filled from the save while the game state is built and written back into every save.
#pragma once

#include <memory>
#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/Localization/SystemLanguage.h"
#include "Kelbo/Settings/GameSettingsData.h"
#include "Kelbo/Settings/SettingsBoolValue.h"
#include "engine/Core/Event.h"

namespace Kelbo::Settings {

class GameSettings : public Kelbo::Common::SingletonBehaviour<GameSettings> {
public:
    static constexpr int DefaultFPS = 60;

    // Raised after every Init, so that audio, localization and animations can wait for the settings.
    inline static Engine::Event<GameSettings*> Loaded;
    static bool IsLoaded() { return _isLoaded; }
    // Forgets that settings were loaded, so that a test can start a fresh run in the same process.
    static void ResetForTests() { _isLoaded = false; }

    int FPS = 0;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    bool IsAutoLanguage = false;
    Kelbo::Localization::SystemLanguage Language = Kelbo::Localization::SystemLanguage::English;

    // Null until the first Init.
    SettingsBoolValue* Animations() const { return _animations.get(); }

    // A record that was never written by a game gives the defaults (60 fps, music and sound on, the device's
    // language followed automatically). A stored language number outside the language table reads as English.
    void Init(const GameSettingsData& data);
    GameSettingsData GetData() const;

private:
    inline static bool _isLoaded = false;

    std::unique_ptr<SettingsBoolValue> _animations;
    // Objects replaced by a later Init stay alive: displays may still hold and unsubscribe from them.
    std::vector<std::unique_ptr<SettingsBoolValue>> _replacedAnimations;
};

}  // namespace Kelbo::Settings
