// A sound source on a scene object: one clip played with play/stop/loop/volume/position, plus one-shot clips.
// Headless there is no output: the source keeps its state and advances its position by the frame delta, so a
// clip stops "playing" once its length has passed (or wraps when looped).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}

    const AudioClip& Clip() const { return clip_; }
    // A new clip stops the source and rewinds it.
    void SetClip(AudioClip clip);

    // Starts the clip from the current position (a position set while stopped is honoured); a playing source
    // restarts from 0. Without a clip nothing happens.
    void Play();
    // Stops and rewinds to 0.
    void Stop();
    bool IsPlaying() const { return playing_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Playback position in seconds, within 0..clip length.
    float Position() const { return position_; }
    void SetPosition(float seconds);

    // Plays a clip once over whatever the source is doing; volumeScale multiplies the source volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Names of the one-shot clips still sounding, oldest first.
    std::vector<std::string> ActiveOneShots() const;
    // How many one-shots were started, and the name of the last one (empty before any).
    std::int64_t OneShotCount() const { return oneShotCount_; }
    const std::string& LastOneShot() const { return lastOneShot_; }

    void Update() override;
    // A disabled source falls silent, as on a device.
    void OnDisable() override;

private:
    struct OneShot {
        std::string name;
        float remaining = 0;
        float volume = 0;
    };

    AudioClip clip_;
    bool loop_ = false;
    bool playing_ = false;
    float volume_ = 1.0f;
    float position_ = 0;
    std::vector<OneShot> oneShots_;
    std::int64_t oneShotCount_ = 0;
    std::string lastOneShot_;
};

}  // namespace Engine
