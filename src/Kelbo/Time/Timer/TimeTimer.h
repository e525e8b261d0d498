// Countdown to a wall-clock end date, checked on every heartbeat, so it also runs out while the game is closed.
// Dates are UTC instants: a daylight-saving change or a zone change moves nothing.
#pragma once

#include "Kelbo/Time/Timer/Data/TimerData.h"
#include "Kelbo/Time/Timer/ITimer.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Ref.h"
#include "engine/System/WallClock.h"

namespace Kelbo::Time::Timer {

class TimeTimer : public ITimer {
public:
    TimeTimer();
    explicit TimeTimer(const Data::TimerData& data);
    ~TimeTimer() override;
    TimeTimer(const TimeTimer&) = delete;
    TimeTimer& operator=(const TimeTimer&) = delete;

    Engine::Sink<>& Started() override { return _started; }
    // Also the end of a run: a wall-clock timer has no separate completion event.
    Engine::Sink<>& Stopped() override { return _stopped; }
    Engine::Sink<double>& Tick() override { return _tick; }

    bool IsActive() const override { return _isActive; }
    Engine::Instant StartTime() const { return _startTime; }
    Engine::Instant EndTime() const { return _endTime; }
    // Seconds left as of the last step.
    double LeftTime() const override { return _leftTime; }
    // Seconds from start to end.
    double TargetTime() const;

    // Resumes a saved run (dates of 0 read as now); an inactive record or one whose end has passed changes nothing.
    void Add(const Data::TimerData& data);
    // Moves the end of a running timer later, or starts a run of that many seconds from now.
    void Add(double seconds);
    // Always raises Stopped, also on an idle timer.
    void Stop() override;
    // Only while counting: moves the end earlier.
    void Reduce(double seconds) override;
    // LeftTime / TargetTime; 0 for a run of no length.
    double GetProgress() const override;
    // Dates from now and the time left, so a reloaded timer's target is the time that was left.
    Data::TimerData GetData() const;

private:
    void OnHeartbeat();
    void TickStep();
    void Subscribe();
    void Unsubscribe();

    Engine::Event<> _started;
    Engine::Event<> _stopped;
    Engine::Event<double> _tick;
    bool _isActive = false;
    Engine::Instant _startTime{};
    Engine::Instant _endTime{};
    double _leftTime = 0.0;
    Engine::Ref<TimerTicker> _timerTicker;
};

}  // namespace Kelbo::Time::Timer
