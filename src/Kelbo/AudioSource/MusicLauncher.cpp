// Starts the background music when created.
#include "Kelbo/AudioSource/MusicLauncher.h"

#include "Kelbo/AudioSource/Audio.h"

namespace Kelbo::AudioSource {

void MusicLauncher::Awake() {
    Audio* audio = Audio::Instance();
    if (audio && !audio->IsPlayingMusic()) audio->PlayMusic();
}

}  // namespace Kelbo::AudioSource
