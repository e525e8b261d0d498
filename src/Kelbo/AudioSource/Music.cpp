// The two-source music loop.
#include "Kelbo/AudioSource/Music.h"

#include <utility>

namespace Kelbo::AudioSource {

// Keeps the track going by polling: while _isPlay is set, Update restarts the active source if it
// has stopped, records its position and hands over to the other source at _endingTime. Play and
// Update resume from the recorded position. Restart clears it, so with _isPlay set the next Update
// begins the track from 0.
void Music::Awake() {
    _activeSource = _firstSource;
    _inactiveSource = _secondSource;
}

bool Music::IsPlaying() const {
    Engine::AudioSource* active = _activeSource.Get();
    return active && active->IsPlaying();
}

void Music::StopBoth() {
    if (Engine::AudioSource* a = _activeSource.Get()) a->Stop();
    if (Engine::AudioSource* b = _inactiveSource.Get()) b->Stop();
}

void Music::Play() {
    if (!_isPlay) {
        StopBoth();
        return;
    }
    Engine::AudioSource* active = _activeSource.Get();
    if (!active || active->IsPlaying()) return;
    // A stop rewinds the source, so the position reached is given back before it starts again.
    active->SetPosition(_activeSourceTime);
    active->Play();
}

void Music::Restart() {
    StopBoth();
    _activeSourceTime = 0;
}

void Music::SetPlay(bool value) {
    _isPlay = value;
    Play();
}

void Music::Update() {
    if (!_isPlay) return;
    Engine::AudioSource* active = _activeSource.Get();
    Engine::AudioSource* inactive = _inactiveSource.Get();
    if (!active || !inactive) return;

    if (!active->IsPlaying()) {
        StopBoth();
        active->SetPosition(_activeSourceTime);
        active->Play();
    }
    _activeSourceTime = active->Position();
    // With _endingTime 60 and a 64 s track, the old source plays 60 to 64 over the new one's 0 to
    // 4.
    if (_activeSourceTime >= _endingTime) {
        _activeSourceTime = 0;
        std::swap(_activeSource, _inactiveSource);
        Engine::AudioSource* next = _activeSource.Get();
        next->SetPosition(0);
        next->Play();
        // The local inactive still points at the source just started at 0, and the check below
        // would stop it.
        return;
    }
    // A position below _endingTime means that the old source's tail is over.
    if (inactive->Position() < _endingTime) inactive->Stop();
}

}  // namespace Kelbo::AudioSource
