// Headless sound source: state only, time advanced by the frame delta.
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"

namespace Engine {

// Models one playing clip plus a set of overlapping one-shots without producing sound. Play, Stop
// and SetPosition change the clip's state, and Update moves it on each frame. One-shots count down
// separately, so stopping the clip leaves them sounding; disabling the source clears both.
void AudioSource::SetClip(AudioClip clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (clip_.IsEmpty()) return;
    if (playing_) position_ = 0;
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPosition(float seconds) {
    position_ = std::clamp(seconds, 0.0f, std::max(clip_.length, 0.0f));
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.IsEmpty()) return;
    // Volume is fixed here: source 0.5 with scale 0.5 stores 0.25, and a later SetVolume doesn't
    // change it.
    oneShots_.push_back(OneShot{clip.name, std::max(clip.length, 0.0f), volume_ * volumeScale});
    ++oneShotCount_;
    lastOneShot_ = clip.name;
}

std::vector<std::string> AudioSource::ActiveOneShots() const {
    std::vector<std::string> names;
    for (const OneShot& shot : oneShots_) names.push_back(shot.name);
    return names;
}

void AudioSource::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (playing_) {
        position_ += dt;
        if (position_ >= clip_.length) {
            if (loop_ && clip_.length > 0) {
                // Keeps the overshoot: a 1 s clip reaching 1.02 resumes at 0.02. The length check
                // above avoids fmod by zero, so an empty-length loop stops instead.
                position_ = std::fmod(position_, clip_.length);
            } else {
                Stop();
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.remaining -= dt;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0; });
}

void AudioSource::OnDisable() {
    Stop();
    oneShots_.clear();
}

}  // namespace Engine
