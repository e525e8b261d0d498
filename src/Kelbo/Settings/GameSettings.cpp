// The player's settings and their save record.
#include "Kelbo/Settings/GameSettings.h"

namespace Kelbo::Settings {

using Kelbo::Localization::SystemLanguage;

// Both branches fill the plain fields first; the animations value and the event follow for either
// kind of record.
void GameSettings::Init(const GameSettingsData& data) {
    if (data.IsInitialized) {
        FPS = data.FPS;
        IsMusicOn = data.IsMusicOn;
        IsSoundOn = data.IsSoundOn;
        IsAutoLanguage = data.IsAutoLanguage;
        Language = Kelbo::Localization::IsSystemLanguage(data.Langauge) ? static_cast<SystemLanguage>(data.Langauge)
                                                                          : SystemLanguage::English;
    } else {
        FPS = DefaultFPS;
        IsMusicOn = true;
        IsSoundOn = true;
        IsAutoLanguage = true;
        Language = Kelbo::Localization::DeviceSystemLanguage();
    }
    // Moved aside rather than overwritten, since pointers handed out by Animations() would dangle.
    if (_animations) _replacedAnimations.push_back(std::move(_animations));
    // This record has its own IsInitialized, so the value picks its default independently of the
    // branch above.
    _animations = std::make_unique<SettingsBoolValue>(data.CharacterAnimations);

    // Set before the event, so a listener that asks IsLoaded() gets true.
    _isLoaded = true;
    Loaded.Raise(this);
}

GameSettingsData GameSettings::GetData() const {
    GameSettingsData data;
    // Makes the next Init take these values instead of the defaults.
    data.IsInitialized = true;
    data.FPS = FPS;
    data.IsMusicOn = IsMusicOn;
    data.IsSoundOn = IsSoundOn;
    if (_animations) data.CharacterAnimations = _animations->GetData();
    data.IsAutoLanguage = IsAutoLanguage;
    data.Langauge = static_cast<int>(Language);
    return data;
}

}  // namespace Kelbo::Settings
