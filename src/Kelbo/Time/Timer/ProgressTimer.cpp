// Countdown in game time on the heartbeat's TimeTick.
#include "Kelbo/Time/Timer/ProgressTimer.h"

namespace Kelbo::Time::Timer {

ProgressTimer::ProgressTimer() : _timerTicker(TimerTicker::Instance()) {}

ProgressTimer::ProgressTimer(const Data::ProgressTimerData& data) : ProgressTimer() {
    // Started is raised inside the constructor here, before a caller can add a handler, so owners
    // of a restored timer should read IsActive instead.
    if (data.IsActive) Start(data.TargetTime, data.LeftTime);
}

ProgressTimer::~ProgressTimer() { Unsubscribe(); }

void ProgressTimer::Start(double targetSeconds, double leftSeconds) {
    _targetTime = targetSeconds;
    _leftTime = leftSeconds == 0.0 ? targetSeconds : leftSeconds;
    // A restart first drops the old handler, so that one heartbeat is not counted twice.
    if (_isActive) Unsubscribe();
    _isActive = true;
    Subscribe();
    _started.Raise();
}

void ProgressTimer::Stop() {
    if (!_isActive) return;
    Unsubscribe();
    _isActive = false;
    _leftTime = 0.0;
    // Raised last, so handlers already see an inactive timer with no time left.
    _stopped.Raise();
}

void ProgressTimer::Reduce(double seconds) {
    if (_isActive) Step(seconds);
}

// With 15 seconds left of 60 this gives 0.25.
double ProgressTimer::GetProgress() const { return _targetTime == 0.0 ? 1.0 : _leftTime / _targetTime; }

Data::ProgressTimerData ProgressTimer::GetData() const { return {_isActive, _targetTime, _leftTime}; }

void ProgressTimer::OnTimeTick(float seconds) { Step(seconds); }

// Shared by the heartbeat and Reduce. With 2 seconds left, a step of 5 reaches -3: Stop resets
// that to 0 and raises Stopped, then Completed follows, with no Tick for this last step.
void ProgressTimer::Step(double seconds) {
    _leftTime -= seconds;
    if (_leftTime <= 0.0) {
        Stop();
        Completed.Raise();
    } else {
        _tick.Raise(_leftTime);
    }
}

void ProgressTimer::Subscribe() {
    // A timer built before the heartbeat existed finds it when it starts.
    if (!_timerTicker) _timerTicker = TimerTicker::Instance();
    if (TimerTicker* ticker = _timerTicker.Get()) ticker->TimeTick.Add(this, &ProgressTimer::OnTimeTick);
}

void ProgressTimer::Unsubscribe() {
    if (TimerTicker* ticker = _timerTicker.Get()) ticker->TimeTick.Remove(this, &ProgressTimer::OnTimeTick);
}

}  // namespace Kelbo::Time::Timer
