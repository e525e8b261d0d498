// Default settings for scenes without a save.
#include "Kelbo/Settings/DefaultGameSettings.h"

#include "Kelbo/Settings/GameSettings.h"

namespace Kelbo::Settings {

void DefaultGameSettings::Awake() {
    if (GameSettings* settings = GameSettings::Instance()) settings->Init(GameSettingsData{});
}

}  // namespace Kelbo::Settings
