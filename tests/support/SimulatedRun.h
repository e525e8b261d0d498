// A simulated run for tests: a runtime stepped by the headless driver with a fixed delta, a fake wall clock
// that moves with the frames, and a seeded random source. The clock and the random source are installed for
// the run's whole life (the runtime's teardown still sees them) and put back to the system's when it ends.
//
//   class MyTest : public TestSupport::SimulatedRunTest {};           // 1/60 s frames
//   class SlowTest : public TestSupport::SimulatedRunTest {
//       SlowTest() : SimulatedRunTest({.delta = 0.25}) {}
//   };
//   TEST_F(MyTest, ...) { runtime.CreateObject(...); Run(2.0); clock->NowUtc(); }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Core/Drivers.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Random.h"
#include "engine/System/WallClock.h"

namespace TestSupport {

// 2024-05-01 12:00:00 UTC.
Engine::Instant Noon();

struct RunSettings {
    double delta = 1.0 / 60.0;  // seconds a frame (the runtime steps it as a float, the clock moves by it exactly)
    Engine::Instant start = Noon();
    std::uint32_t seed = 1;
    bool clockFollowsFrames = true;  // the wall clock advances by each frame's delta
    // False: the run leaves the process's wall clock or random source as it finds them (for a test that sets its
    // own across several runs); `clock` or `random` is then null.
    bool ownClock = true;
    bool ownRandom = true;
    // The test's own work before each frame, given the frame's delta (finishing file work, moving a clock it owns).
    std::function<void(double delta)> beforeFrame = {};
};

class SimulatedRun {
public:
    explicit SimulatedRun(RunSettings settings = {});
    ~SimulatedRun();
    SimulatedRun(const SimulatedRun&) = delete;
    SimulatedRun& operator=(const SimulatedRun&) = delete;

    // Whole frames covering `seconds` (rounded to the nearest frame); returns the frames stepped, fewer when a
    // quit was requested.
    std::int64_t Run(double seconds);
    // The same in frames of another delta.
    std::int64_t Run(double seconds, double delta);
    std::int64_t Frames(std::int64_t count);
    double Delta() const { return settings_.delta; }

private:
    std::int64_t Frames(std::int64_t count, double delta, Engine::HeadlessDriver& stepper);

    // Installs the clock and the random source before the runtime exists and takes them away after it is gone.
    struct Installed {
        Installed(std::shared_ptr<Engine::FakeWallClock> clock, std::shared_ptr<Engine::IRandom> random);
        ~Installed();
        bool ownsClock, ownsRandom;
    };

    RunSettings settings_;

public:
    std::shared_ptr<Engine::FakeWallClock> clock;
    std::shared_ptr<Engine::SeededRandom> random;

private:
    Installed installed_;

public:
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver;
};

// The same as a GoogleTest fixture.
class SimulatedRunTest : public ::testing::Test, public SimulatedRun {
protected:
    explicit SimulatedRunTest(RunSettings settings = {}) : SimulatedRun(settings) {}
    // The run's, not GoogleTest's own Test::Run.
    using SimulatedRun::Run;
};

}  // namespace TestSupport
