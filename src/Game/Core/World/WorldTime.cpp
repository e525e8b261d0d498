// The station's calendar clock.
#include "Game/Core/World/WorldTime.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/System/Log.h"

namespace Game::Core::World {

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerMinute = 60LL * 10'000'000;
// One step is held to a year of world time (six real days without a heartbeat), which keeps both the date
// arithmetic and the minute-by-minute catch-up bounded.
constexpr double kLongestStepMilliseconds = 366.0 * 86400.0 * 1000.0;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

WorldTime::WorldTime(const Data::WorldTimeStateData& stateData) {
    SetInstance(this);
    SetTime(Engine::WallClock::FromFileTime(stateData.Value));
    Publish();
    _timerTicker = Kelbo::Time::Timer::TimerTicker::Instance();
}

WorldTime::~WorldTime() { Stop(); }

void WorldTime::Start() {
    if (_isActive) return;
    if (!_timerTicker) _timerTicker = Kelbo::Time::Timer::TimerTicker::Instance();
    Kelbo::Time::Timer::TimerTicker* ticker = _timerTicker.Get();
    if (!ticker) {
        Engine::Log::Warning("The world clock cannot start: there is no heartbeat (TimerTicker) in the scene.");
        return;
    }
    _isActive = true;
    ticker->Tick.Add(this, &WorldTime::OnTick);
    _lastTime = Engine::Time::TimeSinceStart();
}

void WorldTime::Stop() {
    if (!_isActive) return;
    _isActive = false;
    if (Kelbo::Time::Timer::TimerTicker* ticker = _timerTicker.Get()) ticker->Tick.Remove(this, &WorldTime::OnTick);
}

Data::WorldTimeStateData WorldTime::GetStateData() const { return {Engine::WallClock::ToFileTime(_value)}; }

std::int64_t WorldTime::ToStateValue(const Engine::CivilTime& time) {
    return Engine::WallClock::ToFileTime(Engine::WallClock::FromUtcCivil(time));
}

Engine::CivilTime WorldTime::FromStateValue(std::int64_t value) {
    return Engine::WallClock::ToUtcCivil(Engine::WallClock::FromFileTime(value));
}

void WorldTime::OnTick() {
    const double reading = Engine::Time::TimeSinceStart();
    const double seconds = (reading - _lastTime) * 60.0;
    _lastTime = reading;
    Advance(seconds);
}

void WorldTime::Advance(double worldSeconds) {
    if (!(worldSeconds > 0.0)) return;
    const double milliseconds = std::min(std::round(worldSeconds * 1000.0), kLongestStepMilliseconds);
    // Held at the end of the tick range: a saved time near it must not wrap to the distant past.
    const Engine::Instant target = Engine::WallClock::AddSaturating(
        _value, Engine::Ticks{static_cast<std::int64_t>(milliseconds) * kTicksPerMillisecond});

    // Every minute boundary passed before the last one is published on its own, with the clock standing on it.
    const std::int64_t fromMinute = FloorDiv(_value.time_since_epoch().count(), kTicksPerMinute);
    const std::int64_t toMinute = FloorDiv(target.time_since_epoch().count(), kTicksPerMinute);
    for (std::int64_t minute = fromMinute + 1; minute < toMinute; ++minute) {
        SetTime(Engine::Instant{Engine::Ticks{minute * kTicksPerMinute}});
        Publish();
    }
    SetTime(target);
    Publish();
}

void WorldTime::SetTime(Engine::Instant value) {
    _value = value;
    _valueChanged.Raise(Value());
}

void WorldTime::Publish() {
    const Engine::CivilTime now = Value();
    if (now.hour != _hour) {
        _hour = now.hour;
        HourChanged.Raise(_hour);
    }
    if (now.minute != _minute) {
        _minute = now.minute;
        MinuteChanged.Raise(_minute);
    }
}

}  // namespace Game::Core::World
