// Save record of the player's settings ("Langauge" is the key the save files use).
#pragma once

#include "Kelbo/Settings/SettingsBoolValueData.h"
#include "engine/Resources/Json.h"

namespace Kelbo::Settings {

struct GameSettingsData {
    bool IsInitialized = false;
    int FPS = 0;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    SettingsBoolValueData CharacterAnimations;
    bool IsAutoLanguage = false;
    int Langauge = 0;  // device-language number
};
ENGINE_JSON_RECORD(GameSettingsData, IsInitialized, FPS, IsMusicOn, IsSoundOn, CharacterAnimations, IsAutoLanguage,
                   Langauge)

}  // namespace Kelbo::Settings
