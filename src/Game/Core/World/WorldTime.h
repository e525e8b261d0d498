// The station's calendar clock: 60 times real time (a real second is a world minute), run on the heartbeat.
#pragma once

#include <cstdint>

#include "Game/Core/World/Data/WorldTimeStateData.h"
#include "Kelbo/Common/Singleton.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/System/WallClock.h"

namespace Game::Core::World {

// A zone-free civil date and time. Built stopped; once started it advances with the engine's game time on
// every heartbeat. A step that passes several minutes (a slow frame, a pause of the heartbeat) raises
// MinuteChanged (and HourChanged) for each of them in order, so no hour's payment or departure is skipped.
class WorldTime : public Kelbo::Common::Singleton<WorldTime>,
                  public virtual Kelbo::Common::Values::IValue<Engine::CivilTime> {
public:
    static constexpr float SpeedMultiplier = 1.0f;

    // Registers as Instance when none is; publishes the saved hour and minute at once.
    explicit WorldTime(const Data::WorldTimeStateData& stateData);
    ~WorldTime() override;
    WorldTime(const WorldTime&) = delete;
    WorldTime& operator=(const WorldTime&) = delete;

    Engine::Sink<Engine::CivilTime>& ValueChanged() override { return _valueChanged; }
    Engine::CivilTime Value() const override { return Engine::WallClock::ToUtcCivil(_value); }
    // The same moment on the clock's own time line, for comparing and adding.
    Engine::Instant Time() const { return _value; }

    Engine::Event<int> HourChanged;
    Engine::Event<int> MinuteChanged;

    // As last published.
    int Hour() const { return _hour; }
    int Minute() const { return _minute; }
    bool IsActive() const { return _isActive; }

    // Does nothing while running.
    void Start();
    // Does nothing while stopped.
    void Stop();
    Data::WorldTimeStateData GetStateData() const;

    // The save value of a civil date and time, and back (zone-free).
    static std::int64_t ToStateValue(const Engine::CivilTime& time);
    static Engine::CivilTime FromStateValue(std::int64_t value);

private:
    static constexpr int _secondsInDay = 86400;
    static constexpr int _secondsInHour = 3600;
    static constexpr int _secondsInMinute = 60;

    void OnTick();
    void Advance(double worldSeconds);
    void SetTime(Engine::Instant value);
    void Publish();

    Engine::Event<Engine::CivilTime> _valueChanged;
    Engine::Instant _value{};
    int _minute = 0;
    int _hour = 0;
    bool _isActive = false;
    // Double, not float: a float of seconds since start loses whole world seconds per step after a few hours.
    double _lastTime = 0.0;
    Engine::Ref<Kelbo::Time::Timer::TimerTicker> _timerTicker;
};

}  // namespace Game::Core::World
