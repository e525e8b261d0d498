// Countdown to a wall-clock end date on the heartbeat's Tick.
#include "Kelbo/Time/Timer/TimeTimer.h"

#include <algorithm>
#include <cmath>

namespace Kelbo::Time::Timer {
namespace {

// Seconds as clock ticks, kept to a few thousand years; sums of them are held at the ends of the tick range.
Engine::Ticks SecondsToTicks(double seconds) {
    constexpr double limit = 1.0e11;
    if (std::isnan(seconds)) return Engine::Ticks{0};
    return Engine::WallClock::FromSeconds(std::clamp(seconds, -limit, limit));
}

// A saved date, kept between 1601 and the year 9999 so that a damaged record cannot overflow the arithmetic.
Engine::Instant FromRecordDate(std::int64_t fileTime) {
    constexpr std::int64_t latest = 2'650'467'743'999'999'999LL;
    return Engine::WallClock::FromFileTime(std::clamp<std::int64_t>(fileTime, 0, latest));
}

}  // namespace

TimeTimer::TimeTimer() : _timerTicker(TimerTicker::Instance()) {}

TimeTimer::TimeTimer(const Data::TimerData& data) : TimeTimer() { Add(data); }

TimeTimer::~TimeTimer() { Unsubscribe(); }

double TimeTimer::TargetTime() const { return Engine::WallClock::Seconds(_endTime - _startTime); }

void TimeTimer::Add(const Data::TimerData& data) {
    const Engine::Instant now = Engine::WallClock::Now();
    const Engine::Instant end = data.EndDate == 0 ? now : FromRecordDate(data.EndDate);
    const Engine::Instant start = data.StartDate == 0 ? now : FromRecordDate(data.StartDate);
    if (now >= end || !data.IsActive) return;
    _startTime = start;
    _endTime = end;
    // A running timer takes the record's dates but keeps a single heartbeat subscription.
    if (_isActive) Unsubscribe();
    _isActive = true;
    Subscribe();
    _started.Raise();
    TickStep();
}

void TimeTimer::Add(double seconds) {
    if (_isActive) {
        _endTime = Engine::WallClock::AddSaturating(_endTime, SecondsToTicks(seconds));
    } else {
        _isActive = true;
        _startTime = Engine::WallClock::Now();
        _endTime = Engine::WallClock::AddSaturating(_startTime, SecondsToTicks(seconds));
        Subscribe();
        _started.Raise();
    }
    TickStep();
}

void TimeTimer::Stop() {
    _isActive = false;
    _leftTime = 0.0;
    Unsubscribe();
    _stopped.Raise();
}

void TimeTimer::Reduce(double seconds) {
    if (!_isActive) return;
    _endTime = Engine::WallClock::AddSaturating(_endTime, -SecondsToTicks(seconds));
    TickStep();
}

double TimeTimer::GetProgress() const {
    const double target = TargetTime();
    return target > 0.0 ? _leftTime / target : 0.0;
}

Data::TimerData TimeTimer::GetData() const {
    const Engine::Instant now = Engine::WallClock::Now();
    return {_isActive, Engine::WallClock::ToFileTime(now),
            Engine::WallClock::ToFileTime(Engine::WallClock::AddSaturating(now, SecondsToTicks(_leftTime)))};
}

void TimeTimer::OnHeartbeat() { TickStep(); }

void TimeTimer::TickStep() {
    const Engine::Instant now = Engine::WallClock::Now();
    if (now >= _endTime) {
        Stop();
        return;
    }
    _leftTime = Engine::WallClock::Seconds(_endTime - now);
    _tick.Raise(_leftTime);
}

void TimeTimer::Subscribe() {
    if (!_timerTicker) _timerTicker = TimerTicker::Instance();
    if (TimerTicker* ticker = _timerTicker.Get()) ticker->Tick.Add(this, &TimeTimer::OnHeartbeat);
}

void TimeTimer::Unsubscribe() {
    if (TimerTicker* ticker = _timerTicker.Get()) ticker->Tick.Remove(this, &TimeTimer::OnHeartbeat);
}

}  // namespace Kelbo::Time::Timer
