// Countdown in game time: it runs on the heartbeat's TimeTick, so it pauses whenever frames or the heartbeat stop.
#pragma once

#include "Kelbo/Time/Timer/Data/ProgressTimerData.h"
#include "Kelbo/Time/Timer/ITimer.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Time::Timer {

class ProgressTimer : public ITimer {
public:
    ProgressTimer();
    // An active record starts counting again at once; an inactive one leaves the timer idle.
    explicit ProgressTimer(const Data::ProgressTimerData& data);
    ~ProgressTimer() override;
    ProgressTimer(const ProgressTimer&) = delete;
    ProgressTimer& operator=(const ProgressTimer&) = delete;

    Engine::Sink<>& Started() override { return _started; }
    Engine::Sink<>& Stopped() override { return _stopped; }
    Engine::Sink<double>& Tick() override { return _tick; }
    // Raised after Stopped when the time runs out (or is reduced past zero).
    Engine::Event<> Completed;

    bool IsActive() const override { return _isActive; }
    double TargetTime() const { return _targetTime; }
    double LeftTime() const override { return _leftTime; }

    // Counts leftSeconds of a targetSeconds run; a left of 0 counts the whole target.
    void Start(double targetSeconds, double leftSeconds);
    // Only while counting.
    void Stop() override;
    // Only while counting: the same step as a heartbeat of that many seconds.
    void Reduce(double seconds) override;
    // The share still to run, from 1 down to 0; 1 for a target of 0.
    double GetProgress() const override;
    Data::ProgressTimerData GetData() const;

private:
    void OnTimeTick(float seconds);
    void Step(double seconds);
    void Subscribe();
    void Unsubscribe();

    Engine::Event<> _started;
    Engine::Event<> _stopped;
    Engine::Event<double> _tick;
    bool _isActive = false;
    double _targetTime = 0.0;
    double _leftTime = 0.0;
    Engine::Ref<TimerTicker> _timerTicker;
};

}  // namespace Kelbo::Time::Timer
