// A sound clip of the scene's sound list with its kind.
#pragma once

#include "Kelbo/AudioSource/SoundType.h"
#include "engine/Audio/AudioClip.h"

namespace Kelbo::AudioSource {

struct DataAudioClipTypeSound {
    Engine::AudioClip Clip;  // empty: no clip
    SoundType Type{};
};

}  // namespace Kelbo::AudioSource
