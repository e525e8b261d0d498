// Music and interface sounds under the player's settings.
#include "Kelbo/AudioSource/Audio.h"

#include "Kelbo/Settings/GameSettings.h"

namespace Kelbo::AudioSource {

using Kelbo::Settings::GameSettings;

// Plays music and one-shot sounds as GameSettings allows. OnAwake applies the settings at once
// when they are loaded, and otherwise waits for Loaded to be raised. After that the setters change
// the local switch and the settings together. _isPlaySound starts out false, so sounds requested
// before anything turns it on are dropped, not queued.
void Audio::OnAwake() {
    if (GameSettings::IsLoaded()) {
        Apply(GameSettings::Instance());
        return;
    }
    _waitsForSettings = true;
    GameSettings::Loaded.Add(this, &Audio::OnSettingsLoaded);
}

void Audio::OnDestroy() {
    // Loaded is static and outlives this object, so a pending subscription has to go.
    if (_waitsForSettings) GameSettings::Loaded.Remove(this, &Audio::OnSettingsLoaded);
    _waitsForSettings = false;
}

void Audio::OnSettingsLoaded(GameSettings* settings) {
    GameSettings::Loaded.Remove(this, &Audio::OnSettingsLoaded);
    _waitsForSettings = false;
    Apply(settings);
}

void Audio::Apply(GameSettings* settings) {
    _gameSettings = settings;
    if (!settings) return;
    // Only the flag is set here; Music::Update starts the active source on its next run.
    if (Music* music = _music.Get()) music->SetIsPlay(settings->IsMusicOn);
    _isPlaySound = settings->IsSoundOn;
}

bool Audio::IsPlayMusic() const {
    Music* music = _music.Get();
    return music && music->IsPlay();
}

bool Audio::IsPlayingMusic() const {
    Music* music = _music.Get();
    return music && music->IsPlaying();
}

void Audio::PlaySound(const Engine::AudioClip& clip) {
    if (!_isPlaySound) return;
    if (Engine::AudioSource* source = _audioSourceSound.Get()) source->PlayOneShot(clip);
}

void Audio::PlaySound(SoundType type) {
    if (!_isPlaySound) return;
    for (const DataAudioClipTypeSound& entry : _listDataAudioClipTypeSounds) {
        if (entry.Type != type) continue;
        if (!entry.Clip.IsEmpty()) PlaySound(entry.Clip);
        // The first match ends the search even if its clip is empty, so a later entry of the same
        // kind is not reached.
        return;
    }
}

void Audio::SetActiveMusic(bool on) {
    Music* music = _music.Get();
    if (!music || music->IsPlay() == on) return;
    music->SetIsPlay(on);
    if (GameSettings* settings = _gameSettings.Get()) settings->IsMusicOn = on;
    // Play reads the flag set above: it starts the track when on and stops both sources when off.
    music->Play();
}

void Audio::SetActiveSound(bool on) {
    if (_isPlaySound == on) return;
    _isPlaySound = on;
    if (GameSettings* settings = _gameSettings.Get()) settings->IsSoundOn = on;
}

void Audio::PlayMusic() {
    if (Music* music = _music.Get()) music->Play();
}

void Audio::RestartMusic() {
    if (Music* music = _music.Get()) music->Restart();
}

}  // namespace Kelbo::AudioSource
