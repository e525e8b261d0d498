// The heartbeat: adds up frame times and every interval raises Tick, then TimeTick with the time gathered.
#pragma once

#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Core/Event.h"

namespace Kelbo::Time::Timer {

class TimerTicker : public Common::SingletonBehaviour<TimerTicker> {
public:
    Engine::Event<> Tick;
    // Seconds of frame time gathered since the previous heartbeat.
    Engine::Event<float> TimeTick;

    // Off until switched on, so nothing advances while the game scene loads.
    void SetActive(bool isActive) { _isActive = isActive; }
    bool IsActive() const { return _isActive; }
    // One extra Tick at once (no TimeTick), whether or not the heartbeat runs.
    void OnTick() { Tick.Raise(); }

    // Scene data.
    void SetInterval(float interval) { _interval = interval; }
    float Interval() const { return _interval; }

protected:
    void Update() override;

private:
    float _interval = 0.05f;
    float _deltaTime = 0.0f;
    bool _isActive = false;
};

}  // namespace Kelbo::Time::Timer
