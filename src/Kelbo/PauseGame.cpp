// Away time after a pause, and one extra heartbeat so that wall-clock timers catch up at once.
#include "Kelbo/PauseGame.h"

#include <algorithm>

namespace Kelbo {

void PauseGame::OnAwake() { _timerTicker = Time::Timer::TimerTicker::Instance(); }

void PauseGame::OnApplicationPause(bool paused) {
    if (paused) {
        _isPause = true;
        _pauseTime = Engine::WallClock::Now();
        return;
    }
    if (!_isPause) return;
    _isPause = false;
    // A clock set back during the pause reads as no time away rather than a negative one.
    const double away = std::max(0.0, Engine::WallClock::Seconds(Engine::WallClock::Now() - _pauseTime));
    PauseEnded.Raise(away);
    if (!_timerTicker) _timerTicker = Time::Timer::TimerTicker::Instance();
    if (auto* ticker = _timerTicker.Get()) ticker->OnTick();
}

}  // namespace Kelbo
