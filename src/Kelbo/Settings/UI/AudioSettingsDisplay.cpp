// Music and sound switches.
#include "Kelbo/Settings/UI/AudioSettingsDisplay.h"

#include "Kelbo/AudioSource/Audio.h"

namespace Kelbo::Settings::UI {

using Kelbo::AudioSource::Audio;
using Kelbo::Switches::Common::ClickerSwitch;

void AudioSettingsDisplay::Awake() {
    _audio = Audio::Instance();
    Audio* audio = _audio.Get();
    // Without audio the switches keep the state they have, and the two handlers below do nothing.
    if (!audio) return;
    // Not yet followed: showing the audio's state must not echo back into it.
    if (ClickerSwitch* music = _musicSwitch.Get()) music->SetState(audio->IsPlayMusic());
    if (ClickerSwitch* sound = _soundSwitch.Get()) sound->SetState(audio->IsPlaySound());
}

// These listeners are not held by a scoped connection, so each Add needs the matching Remove in
// OnDisable; otherwise a disabled display would go on driving the audio.
void AudioSettingsDisplay::OnEnable() {
    if (ClickerSwitch* music = _musicSwitch.Get()) music->Changed().Add(this, &AudioSettingsDisplay::OnMusicChanged);
    if (ClickerSwitch* sound = _soundSwitch.Get()) sound->Changed().Add(this, &AudioSettingsDisplay::OnSoundChanged);
}

void AudioSettingsDisplay::OnDisable() {
    // The reference is asked again, because the switch may be gone before this display is
    // disabled.
    if (ClickerSwitch* music = _musicSwitch.Get())
        music->Changed().Remove(this, &AudioSettingsDisplay::OnMusicChanged);
    if (ClickerSwitch* sound = _soundSwitch.Get())
        sound->Changed().Remove(this, &AudioSettingsDisplay::OnSoundChanged);
}

// The event carries the new state, so it is passed on as it is and not flipped here.
void AudioSettingsDisplay::OnMusicChanged(bool isOn) {
    if (Audio* audio = _audio.Get()) audio->SetActiveMusic(isOn);
}

void AudioSettingsDisplay::OnSoundChanged(bool isOn) {
    if (Audio* audio = _audio.Get()) audio->SetActiveSound(isOn);
}

}  // namespace Kelbo::Settings::UI
