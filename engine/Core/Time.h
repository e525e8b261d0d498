// Frame timing of the running runtime.
#pragma once

#include <cstdint>

namespace Engine {

struct TimeState {
    float deltaTime = 0;          // capped at MaximumDeltaTime; 0 while paused
    float unscaledDeltaTime = 0;  // as stepped, uncapped
    double time = 0;              // game seconds since start, frozen while paused
    double realtime = 0;          // sum of uncapped deltas
    std::int64_t frameCount = 0;  // the current frame, 1 for the first
};

class Time {
public:
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
};

}  // namespace Engine
