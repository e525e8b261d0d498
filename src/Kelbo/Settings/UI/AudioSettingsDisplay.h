// The music and sound switches of the settings screen, bound to the audio.
#pragma once

#include "Kelbo/Switches/Common/ClickerSwitch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::AudioSource {
class Audio;
}

namespace Kelbo::Settings::UI {

class AudioSettingsDisplay : public Engine::Component {
public:
    AudioSettingsDisplay(Kelbo::Switches::Common::ClickerSwitch* musicSwitch,
                         Kelbo::Switches::Common::ClickerSwitch* soundSwitch)
        : _musicSwitch(musicSwitch), _soundSwitch(soundSwitch) {}

    // Takes the audio and shows whether music and sound are on.
    void Awake() override;
    // While enabled, the player's flips of the switches reach the audio (and through it the settings).
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMusicChanged(bool isOn);
    void OnSoundChanged(bool isOn);

    Engine::Ref<Kelbo::Switches::Common::ClickerSwitch> _musicSwitch;
    Engine::Ref<Kelbo::Switches::Common::ClickerSwitch> _soundSwitch;
    Engine::Ref<Kelbo::AudioSource::Audio> _audio;
};

}  // namespace Kelbo::Settings::UI
