// A countdown driven by the heartbeat.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Time::Timer {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual Engine::Sink<>& Started() = 0;
    virtual Engine::Sink<>& Stopped() = 0;
    // Seconds left.
    virtual Engine::Sink<double>& Tick() = 0;
    virtual bool IsActive() const = 0;
    virtual double LeftTime() const = 0;
    virtual double GetProgress() const = 0;
    virtual void Stop() = 0;
    virtual void Reduce(double seconds) = 0;
};

}  // namespace Kelbo::Time::Timer
