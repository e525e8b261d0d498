// Background music and one-shot interface sounds, switched by the player's settings.
#pragma once

#include <vector>

#include "Kelbo/AudioSource/DataAudioClipTypeSound.h"
#include "Kelbo/AudioSource/Music.h"
#include "Kelbo/AudioSource/SoundType.h"
#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Settings {
class GameSettings;
}

namespace Kelbo::AudioSource {

class Audio : public Kelbo::Common::SingletonBehaviour<Audio> {
public:
    Audio(Music* music, Engine::AudioSource* audioSourceSound, std::vector<DataAudioClipTypeSound> sounds = {})
        : _music(music), _audioSourceSound(audioSourceSound), _listDataAudioClipTypeSounds(std::move(sounds)) {}

    bool IsPlaySound() const { return _isPlaySound; }
    bool IsPlayMusic() const;
    bool IsPlayingMusic() const;

    // Once, on the sound source, while sound is on.
    void PlaySound(const Engine::AudioClip& clip);
    // The first listed clip of that kind, while sound is on; nothing when the list has none.
    void PlaySound(SoundType type);

    // A change is stored in the settings (saved at the next autosave) and applied to the music at once.
    void SetActiveMusic(bool on);
    void SetActiveSound(bool on);
    void PlayMusic();
    void RestartMusic();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnSettingsLoaded(Kelbo::Settings::GameSettings* settings);
    void Apply(Kelbo::Settings::GameSettings* settings);

    Engine::Ref<Music> _music;
    Engine::Ref<Engine::AudioSource> _audioSourceSound;
    std::vector<DataAudioClipTypeSound> _listDataAudioClipTypeSounds;
    bool _isPlaySound = false;
    Engine::Ref<Kelbo::Settings::GameSettings> _gameSettings;
    bool _waitsForSettings = false;
};

}  // namespace Kelbo::AudioSource
