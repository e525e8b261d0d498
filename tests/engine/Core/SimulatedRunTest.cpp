// The shared simulated run: whole frames, a wall clock that moves with them, a seeded random source, and the
// process-wide clock and random source given back when it ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "support/SimulatedRun.h"

namespace {

using TestSupport::SimulatedRun;

// A run is built from a few options, advanced by seconds or by frames, and judged through the
// process-wide time, wall clock and random source. Those sources are its own while it lives,
// unless the options say otherwise, and return to what they were when it is destroyed. That is why
// several tests put a run in a block and check again after it.
TEST(SimulatedRun, StepsWholeFramesAndMovesTheWallClockWithThem) {
    SimulatedRun run({.delta = 0.05});
    const Engine::Instant start = Engine::WallClock::Now();
    EXPECT_EQ(start, TestSupport::Noon());
    EXPECT_EQ(run.Run(1.0), 20);
    EXPECT_EQ(Engine::Time::FrameCount(), 20);
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 1.0, 1e-5);
    EXPECT_EQ(Engine::WallClock::Now() - start, Engine::WallClock::FromSeconds(1.0));
    // 0.074 / 0.05 is 1.48 frames, which rounds to 1.
    EXPECT_EQ(run.Run(0.074), 1);  // to the nearest frame
}

TEST(SimulatedRun, AClockThatDoesNotFollowStaysPut) {
    SimulatedRun run({.delta = 0.25, .clockFollowsFrames = false});
    // 40 frames of 0.25 move game time by ten seconds while the wall clock keeps its start.
    run.Run(10.0);
    EXPECT_EQ(Engine::WallClock::Now(), TestSupport::Noon());
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 10.0, 1e-5);
}

TEST(SimulatedRun, TheSameSeedDrawsTheSameAndTheSourcesAreGivenBack) {
    std::vector<int> first, second;
    {
        SimulatedRun run({.seed = 42});
        for (int i = 0; i < 8; ++i) first.push_back(Engine::Random::Range(0, 1000));
    }
    EXPECT_NE(Engine::WallClock::Now(), TestSupport::Noon());  // the system clock again
    {
        SimulatedRun run({.seed = 42});
        for (int i = 0; i < 8; ++i) second.push_back(Engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST(SimulatedRun, FramesOfAnotherDeltaMoveTheClockTheSame) {
    SimulatedRun run({.delta = 0.1});
    // The second argument replaces the delta for this call alone: 1.0 / 0.25 gives 4 frames, and
    // the next call is back at 0.1 with 5 frames for half a second.
    EXPECT_EQ(run.Run(1.0, 0.25), 4);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.25f);
    EXPECT_EQ(Engine::WallClock::Now() - TestSupport::Noon(), Engine::WallClock::FromSeconds(1.0));
    EXPECT_EQ(run.Run(0.5), 5);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.1f);
}

TEST(SimulatedRun, ARunThatOwnsNeitherLeavesTheTestsClockAndRandomSource) {
    // An hour away from the time a run would set itself, so a replaced clock would show.
    const Engine::Instant start = TestSupport::Noon() + Engine::WallClock::FromSeconds(3600.0);
    auto clock = std::make_shared<Engine::FakeWallClock>(start);
    Engine::WallClock::SetCurrent(clock);
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(5));
    // A twin with the same seed. It is drawn from once for each draw of the shared source, so a
    // stray draw or a new seed inside the run would break the match.
    Engine::SeededRandom same(5);
    {
        SimulatedRun run({.ownClock = false, .ownRandom = false});
        EXPECT_EQ(run.clock, nullptr);
        EXPECT_EQ(run.random, nullptr);
        run.Run(1.0);
        EXPECT_EQ(Engine::WallClock::Now(), start);
        EXPECT_EQ(Engine::Random::Range(0, 1000), same.Range(0, 1000));
    }
    EXPECT_EQ(Engine::WallClock::Now(), start);
    EXPECT_EQ(Engine::Random::Range(0, 1000), same.Range(0, 1000));
    // Both are process-wide, so they are cleared for the tests that follow.
    Engine::WallClock::SetCurrent(nullptr);
    Engine::Random::SetCurrent(nullptr);
}

TEST(SimulatedRun, TheTestsOwnWorkRunsBeforeEachFrameWithItsDelta) {
    std::vector<std::pair<std::int64_t, double>> seen;  // frame count when called, delta
    SimulatedRun run(
        {.delta = 0.5, .beforeFrame = [&](double delta) { seen.emplace_back(Engine::Time::FrameCount(), delta); }});
    run.Run(1.0);
    run.Run(0.25, 0.125);
    // The count is read before the frame is stepped, so it starts at 0. The delta is the one asked
    // for: 0.5 is not cut to the cap on game time.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, double>>{{0, 0.5}, {1, 0.5}, {2, 0.125}, {3, 0.125}}));
}

TEST(SimulatedRun, StopsEarlyWhenTheRuntimeQuits) {
    SimulatedRun run;
    run.Frames(3);
    run.runtime.Quit();
    // The result is the number of frames really stepped, here none of the five.
    EXPECT_EQ(run.Frames(5), 0);
}

}  // namespace
