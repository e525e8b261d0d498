// Frame drivers: the headless one steps a fixed delta as fast as possible; the real-time one follows the clock.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/Core/Runtime.h"
#include "engine/System/WallClock.h"

namespace Engine {

class HeadlessDriver {
public:
    explicit HeadlessDriver(Runtime& runtime, float delta = 1.0f / 60.0f) : runtime_(runtime), delta_(delta) {}
    // When set, the fake wall clock advances with the simulated time (frame by frame).
    void FollowClock(std::shared_ptr<FakeWallClock> clock) { clock_ = std::move(clock); }
    // Steps frames until `seconds` of frame time have passed or a quit was requested; returns frames stepped.
    std::int64_t RunSeconds(double seconds);
    std::int64_t RunFrames(std::int64_t frames);
    double SimulatedSeconds() const { return simulated_; }

private:
    Runtime& runtime_;
    float delta_;
    std::shared_ptr<FakeWallClock> clock_;
    double simulated_ = 0;
};

class RealTimeDriver {
public:
    explicit RealTimeDriver(Runtime& runtime) : runtime_(runtime) {}
    // Runs until a quit was requested or stop becomes true; beforeFrame runs first in every frame
    // (the window pumps its events there). Returns frames stepped.
    std::int64_t Run(const std::atomic<bool>& stop, const std::function<void()>& beforeFrame = {});

private:
    Runtime& runtime_;
};

}  // namespace Engine
