// The heartbeat that drives every timer and clock of the game.
#include "Kelbo/Time/Timer/TimerTicker.h"

#include "engine/Core/Time.h"

namespace Kelbo::Time::Timer {

void TimerTicker::Update() {
    if (!_isActive) return;
    _deltaTime += Engine::Time::DeltaTime();
    if (_deltaTime < _interval) return;
    // The whole gathered time is handed on, so a long frame gives one heartbeat and loses nothing.
    Tick.Raise();
    TimeTick.Raise(_deltaTime);
    _deltaTime = 0.0f;
}

}  // namespace Kelbo::Time::Timer
