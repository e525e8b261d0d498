// Test helper: a timer driven by hand (start, tick, stop) with a fixed target, for displays that read timers.
#pragma once

#include "Kelbo/Time/Timer/ITimer.h"

namespace KelboTests {

class FakeTimer : public Kelbo::Time::Timer::ITimer {
public:
    explicit FakeTimer(double target = 10) : target_(target) {}

    Engine::Event<>& Started() override { return started_; }
    Engine::Event<>& Stopped() override { return stopped_; }
    Engine::Event<double>& Tick() override { return tick_; }
    bool IsActive() const override { return active_; }
    double LeftTime() const override { return left_; }
    // The share still to run.
    double GetProgress() const override { return target_ > 0 ? left_ / target_ : 1; }
    void Stop() override {
        if (!active_) return;
        active_ = false;
        stopped_.Raise();
    }
    void Reduce(double seconds) override { Advance(seconds); }

    void Start(double left) {
        active_ = true;
        left_ = left;
        started_.Raise();
    }
    void Advance(double seconds) {
        if (!active_) return;
        left_ = left_ > seconds ? left_ - seconds : 0;
        tick_.Raise(left_);
        if (left_ <= 0) Stop();
    }

private:
    Engine::Event<> started_;
    Engine::Event<> stopped_;
    Engine::Event<double> tick_;
    double target_;
    double left_ = 0;
    bool active_ = false;
};

}  // namespace KelboTests
