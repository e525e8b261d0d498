// The simulated run shared by the tests that step frames.
#include "support/SimulatedRun.h"

namespace TestSupport {

Engine::Instant Noon() {
    return Engine::WallClock::FromUtcCivil({2024, 5, 1, 12, 0, 0, 0});
}

// The flags are read from the pointers before the body moves them away; a null pointer leaves the
// process's current source untouched.
SimulatedRun::Installed::Installed(std::shared_ptr<Engine::FakeWallClock> clock,
                                   std::shared_ptr<Engine::IRandom> random)
    : ownsClock(clock != nullptr), ownsRandom(random != nullptr) {
    if (clock) Engine::WallClock::SetCurrent(std::move(clock));
    if (random) Engine::Random::SetCurrent(std::move(random));
}

SimulatedRun::Installed::~Installed() {
    if (ownsClock) Engine::WallClock::SetCurrent(nullptr);
    if (ownsRandom) Engine::Random::SetCurrent(nullptr);
}

// Members initialise in the order the class declares them, not the order listed here, so moving
// one in the header can break the install-before-runtime order.
SimulatedRun::SimulatedRun(RunSettings settings)
    : settings_(settings),
      clock(settings.ownClock ? std::make_shared<Engine::FakeWallClock>(settings.start) : nullptr),
      random(settings.ownRandom ? std::make_shared<Engine::SeededRandom>(settings.seed) : nullptr),
      installed_(clock, random),
      driver(runtime, static_cast<float>(settings.delta)) {}

SimulatedRun::~SimulatedRun() = default;

// The quit check comes first, so neither the hook nor the clock runs for a frame that won't be
// stepped. The clock moves before the step, so frame code reads the time at the frame's end.
std::int64_t SimulatedRun::Frames(std::int64_t count, double delta, Engine::HeadlessDriver& stepper) {
    std::int64_t stepped = 0;
    for (; stepped < count; ++stepped) {
        if (runtime.QuitRequested()) break;
        if (settings_.beforeFrame) settings_.beforeFrame(delta);
        if (clock && settings_.clockFollowsFrames) clock->AdvanceSeconds(delta);
        // Breaking here skips the increment, so a frame the driver did not run isn't counted.
        if (stepper.RunFrames(1) == 0) break;
    }
    return stepped;
}

std::int64_t SimulatedRun::Frames(std::int64_t count) {
    return Frames(count, settings_.delta, driver);
}

std::int64_t SimulatedRun::Run(double seconds) {
    return Run(seconds, settings_.delta);
}

std::int64_t SimulatedRun::Run(double seconds, double delta) {
    // The cast truncates, so adding 0.5 rounds: 0.7 s at 0.25 gives 3.3, hence 3 frames. `delta`
    // must not be zero.
    const auto frames = static_cast<std::int64_t>(seconds / delta + 0.5);
    if (delta == settings_.delta) return Frames(frames, delta, driver);
    // A temporary driver steps the same runtime, so its state carries over between deltas.
    Engine::HeadlessDriver other(runtime, static_cast<float>(delta));
    return Frames(frames, delta, other);
}

}  // namespace TestSupport
