// Frame drivers.
#include "engine/Core/Drivers.h"

#include <chrono>
#include <thread>

#include "engine/Core/Application.h"

namespace Engine {

// Steps the runtime frame by frame until the count is reached or a quit is requested, moving the
// fake clock before each step so that the frame sees the new time. The real-time driver below
// measures its deltas and sleeps instead.
std::int64_t HeadlessDriver::RunFrames(std::int64_t frames) {
    std::int64_t stepped = 0;
    for (; stepped < frames && !runtime_.QuitRequested(); ++stepped) {
        if (clock_) {
            clock_->AdvanceSeconds(delta_);
            clock_->AdvanceSteady(delta_ * 1000.0);
        }
        runtime_.Step(delta_);
        simulated_ += delta_;
    }
    return stepped;
}

// Rounds to the nearest frame: 1 s at a 1/60 float delta divides to just under 60, which plain
// truncation would make 59.
std::int64_t HeadlessDriver::RunSeconds(double seconds) {
    // Counting whole frames avoids drift from adding up float deltas.
    const auto frames = static_cast<std::int64_t>(seconds / static_cast<double>(delta_) + 0.5);
    return RunFrames(frames);
}

std::int64_t RealTimeDriver::Run(const std::atomic<bool>& stop, const std::function<void()>& beforeFrame) {
    using clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    auto last = clock::now();
    while (!stop.load() && !runtime_.QuitRequested()) {
        // Read every frame, so a new target rate applies at once; zero or negative means 60.
        const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        if (beforeFrame) beforeFrame();
        auto now = clock::now();
        // Measured from step start to step start, so it includes the previous sleep.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime_.Step(dt);
        ++frames;
        auto elapsed = clock::now() - now;
        if (elapsed < frameLength) std::this_thread::sleep_for(frameLength - elapsed);
    }
    return frames;
}

}  // namespace Engine
