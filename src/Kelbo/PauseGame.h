// Notices the application going to the background and, on return, reports the seconds spent away.
#pragma once

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/System/WallClock.h"

namespace Kelbo {

class PauseGame : public Common::SingletonBehaviour<PauseGame> {
public:
    // Seconds between going to the background and coming back; never negative.
    Engine::Event<double> PauseEnded;

    void OnApplicationPause(bool paused) override;

protected:
    void OnAwake() override;

private:
    bool _isPause = false;
    Engine::Instant _pauseTime{};  // UTC, so a daylight-saving change during the pause moves nothing
    Engine::Ref<Time::Timer::TimerTicker> _timerTicker;
};

}  // namespace Kelbo
