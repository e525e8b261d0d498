// Background music: one looped track on two alternating sources, so that the track's tail overlaps its next start.
#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::AudioSource {

class Music : public Engine::Component {
public:
    // endingTime: the point of the track, in seconds, at which the next loop starts on the other source.
    Music(Engine::AudioSource* firstSource, Engine::AudioSource* secondSource, float endingTime)
        : _firstSource(firstSource), _secondSource(secondSource), _endingTime(endingTime) {}

    bool IsPlay() const { return _isPlay; }
    void SetIsPlay(bool value) { _isPlay = value; }
    // The active source is sounding.
    bool IsPlaying() const;

    // While IsPlay: starts the active source, at the position it had reached, unless it is playing.
    // Otherwise stops both sources.
    void Play();
    // Stops both sources and rewinds the track to its start.
    void Restart();
    // IsPlay, then Play.
    void SetPlay(bool value);

    // The source now carrying the track, and the one that may still play the previous loop's tail.
    Engine::AudioSource* ActiveSource() const { return _activeSource.Get(); }
    Engine::AudioSource* InactiveSource() const { return _inactiveSource.Get(); }

    void Awake() override;
    void Update() override;

private:
    void StopBoth();

    Engine::Ref<Engine::AudioSource> _firstSource;
    Engine::Ref<Engine::AudioSource> _secondSource;
    Engine::Ref<Engine::AudioSource> _activeSource;
    Engine::Ref<Engine::AudioSource> _inactiveSource;
    float _endingTime = 0;
    bool _isPlay = false;
    float _activeSourceTime = 0;
};

}  // namespace Kelbo::AudioSource
