// The heartbeat's cadence, game-time and wall-clock timers, and their save records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Common/EventRecorder.h"
#include "ListenNoArgs.h"
#include "Kelbo/Time/Timer/Data/ProgressTimerData.h"
#include "Kelbo/Time/Timer/Data/TimerData.h"
#include "Kelbo/Time/Timer/ProgressTimer.h"
#include "Kelbo/Time/Timer/TimeTimer.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/System/WallClock.h"

namespace {

using Kelbo::Time::Timer::ProgressTimer;
using Kelbo::Time::Timer::TimerTicker;
using Kelbo::Time::Timer::TimeTimer;
using Kelbo::Time::Timer::Data::ProgressTimerData;
using Kelbo::Time::Timer::Data::TimerData;
using KelboTests::EventRecorder;
using KelboTests::Lines;
using KelboTests::ListenNoArgs;

// Drives the heartbeat and two kinds of timer with a fake wall clock and hand-made frames, so that
// no test waits for real time. TimerTicker gathers frame time and raises Tick and then TimeTick;
// ProgressTimer counts down by the gathered time of TimeTick, while TimeTimer compares dates with
// the wall clock on each Tick. The three suites share this fixture through aliases. The ticker is
// not switched on during setup, so a test that needs heartbeats from frames has to activate it
// first. Subscription counts on the ticker show whether a timer has attached once and detached
// again.
class TimerFixture : public ::testing::Test {
protected:
    // The start date is fixed, so each test begins at the same instant. The fake clock becomes the
    // current one before the ticker is created.
    void SetUp() override {
        clock->Set(Engine::WallClock::FromUtcCivil({2024, 3, 30, 12, 0, 0, 0}));
        Engine::WallClock::SetCurrent(clock);
        ticker = runtime.CreateObject("ticker")->AddComponent<TimerTicker>();
    }
    // The current clock is set through a static call and would outlast the test, so it is cleared
    // here.
    void TearDown() override { Engine::WallClock::SetCurrent(nullptr); }

    // One frame of exactly the heartbeat interval: one Tick and one TimeTick(0.05).
    void Beat(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Step(0.05f);
    }
    // Counts from the fake clock's present time, so the same argument gives a later date once the
    // clock has advanced. Negative seconds give a date in the past.
    std::int64_t FileTimeIn(double seconds) const {
        return Engine::WallClock::ToFileTime(clock->NowUtc() + Engine::WallClock::FromSeconds(seconds));
    }
    // Covers the three events reached through ITimer. Completed is subscribed separately in the
    // ProgressTimer tests that need it. Events raised before this call are not recorded, which
    // some tests use to leave out the first Started.
    void Listen(Kelbo::Time::Timer::ITimer& timer) {
        ListenNoArgs(rec, timer.Started(), "Started");
        ListenNoArgs(rec, timer.Stopped(), "Stopped");
        rec.Listen(timer.Tick(), "Tick");
    }

    // Declared first and so destroyed last, after the recorder and the test's local timers.
    Engine::Runtime runtime;
    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    TimerTicker* ticker = nullptr;
    EventRecorder rec;
};

using TimerTickerTest = TimerFixture;

// Each case runs in a runtime of its own: the ticker is a scene singleton.
TEST(TimerTicker, HeartbeatFollowsGatheredFrameTime) {
    struct Case {
        std::vector<float> frames;
        std::vector<int> beatFrames;  // index of each frame that gives a heartbeat
        std::vector<float> gathered;  // the TimeTick of each heartbeat
    };
    // Second row: 0.02 + 0.02 = 0.04 stays under the interval of 0.05, and the third frame brings
    // 0.06, so frame 2 beats and TimeTick carries the whole 0.06. Third row: 0.05 beats at once,
    // then 0.02 + 0.04 beats on frame 2.
    const Case cases[] = {
        {{0.2f}, {0}, {0.2f}},                                // one long frame: one heartbeat, nothing lost
        {{0.02f, 0.02f, 0.02f, 0.02f}, {2}, {0.06f}},
        {{0.05f, 0.02f, 0.04f}, {0, 2}, {0.05f, 0.06f}},
        {{0.03f, 0.03f, 0.5f}, {1, 2}, {0.06f, 1.0f / 3.0f}},  // the engine caps a frame at a third of a second
    };
    for (const Case& c : cases) {
        Engine::Runtime runtime;
        auto* ticker = runtime.CreateObject("ticker")->AddComponent<TimerTicker>();
        ticker->SetActive(true);
        std::vector<int> frames;
        std::vector<float> gathered;
        std::vector<std::string> order;
        // The handlers capture this index by reference, so each heartbeat records the frame being
        // stepped at that moment.
        int frame = 0;
        ticker->Tick.Add([&] {
            frames.push_back(frame);
            order.push_back("Tick");
        });
        ticker->TimeTick.Add([&](float t) {
            gathered.push_back(t);
            order.push_back("TimeTick");
        });
        for (; frame < static_cast<int>(c.frames.size()); ++frame) runtime.Step(c.frames[static_cast<std::size_t>(frame)]);
        EXPECT_EQ(frames, c.beatFrames) << "first frame " << c.frames.front();
        ASSERT_EQ(gathered.size(), c.gathered.size());
        for (std::size_t i = 0; i < gathered.size(); ++i) EXPECT_NEAR(gathered[i], c.gathered[i], 1e-6);
        // Each heartbeat adds two entries, so the even positions must hold Tick.
        for (std::size_t i = 0; i < order.size(); i += 2) EXPECT_EQ(order[i], "Tick") << "Tick comes before TimeTick";
    }
}

// Three frames of 1/60 s add up to 0.05 only on paper; float rounding decides whether the third
// frame reaches the interval or a fourth is needed. With gaps of at most four, 60 frames hold at
// least 15 heartbeats.
TEST_F(TimerTickerTest, SixtyFramesASecondBeatEveryThirdOrFourthFrame) {
    ticker->SetActive(true);
    std::vector<int> beatFrames;
    int frame = 0;
    ticker->Tick.Add([&] { beatFrames.push_back(frame); });
    for (; frame < 60; ++frame) runtime.Step(1.0f / 60.0f);
    ASSERT_GE(beatFrames.size(), 15u);
    for (std::size_t i = 1; i < beatFrames.size(); ++i) {
        const int gap = beatFrames[i] - beatFrames[i - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << "gap " << gap << " before frame " << beatFrames[i];
    }
}

TEST_F(TimerTickerTest, SwitchedOffTickerRaisesNothingAndOnTickAlwaysRaisesOneTick) {
    ListenNoArgs(rec, ticker->Tick, "Tick");
    rec.Listen(ticker->TimeTick, "TimeTick");
    Beat(5);
    EXPECT_TRUE(rec.Take().empty());
    // A direct call raises Tick even while the ticker is off and leaves TimeTick silent. Later
    // tests use it to refresh a TimeTimer without stepping frames.
    ticker->OnTick();
    EXPECT_EQ(rec.Take(), (Lines{"Tick()"}));

    // At an interval of 0.1, two frames of 0.05 make a single heartbeat, hence two recorded lines:
    // one Tick and one TimeTick.
    ticker->SetInterval(0.1f);
    ticker->SetActive(true);
    Beat(2);
    ASSERT_EQ(rec.lines.size(), 2u);
    EXPECT_EQ(rec.lines[0], "Tick()");
    rec.Take();
    ticker->SetActive(false);
    Beat(4);
    EXPECT_TRUE(rec.Take().empty());
}

using ProgressTimerTest = TimerFixture;

TEST_F(ProgressTimerTest, CountsGameTimeFromTheHeartbeatThenStopsAndCompletes) {
    ticker->SetActive(true);
    ProgressTimer timer;
    Listen(timer);
    ListenNoArgs(rec, timer.Completed, "Completed");
    // The first argument is the whole target and the second the part still left; a left part of 0
    // means the whole target.
    timer.Start(0.2, 0);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.2);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 1.0);
    // Three heartbeats take 0.15 from 0.2, leaving 0.05. Progress is the share still left, 0.05 /
    // 0.2 = 0.25, so it falls from 1 towards 0.
    Beat(3);
    EXPECT_NEAR(timer.LeftTime(), 0.05, 1e-6);
    EXPECT_NEAR(timer.GetProgress(), 0.25, 1e-5);
    clock->AdvanceSeconds(3600);  // wall-clock time means nothing to a game-time timer
    // The last heartbeat raises no Tick for zero; it raises Stopped and then Completed. The timer
    // also leaves TimeTick, so later heartbeats cannot complete it twice.
    Beat(1);
    EXPECT_EQ(rec.Take(), (Lines{"Started()", "Tick(0.15)", "Tick(0.1)", "Tick(0.05)", "Stopped()", "Completed()"}));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.LeftTime(), 0.0);
    Beat(3);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(ticker->TimeTick.Count(), 0u);
}

// Progress is measured against the target and not against the part the run began with: 4 / 10 =
// 0.4.
TEST_F(ProgressTimerTest, PartLeftStartsProgressBelowOne) {
    ProgressTimer timer;
    timer.Start(10, 4);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 4.0);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 0.4);
    ProgressTimer none;
    EXPECT_DOUBLE_EQ(none.GetProgress(), 1.0) << "a target of 0 reads as 1";
}

// With two subscriptions a single heartbeat would be taken off twice, leaving 4.90 instead of
// 4.95.
TEST_F(ProgressTimerTest, RestartWhileCountingKeepsOneSubscription) {
    ticker->SetActive(true);
    ProgressTimer timer;
    timer.Start(10, 0);
    timer.Start(10, 5);
    EXPECT_EQ(ticker->TimeTick.Count(), 1u);
    Beat(1);
    EXPECT_NEAR(timer.LeftTime(), 4.95, 1e-6);
}

// Reducing 10 by 4 raises Tick with the 6 left. Reducing by more than is left ends the run at
// once, with Stopped and Completed but no Tick in between.
TEST_F(ProgressTimerTest, ReduceAndStop) {
    ProgressTimer timer;
    Listen(timer);
    ListenNoArgs(rec, timer.Completed, "Completed");
    timer.Reduce(3);
    timer.Stop();
    EXPECT_TRUE(rec.Take().empty()) << "an idle timer ignores Reduce and Stop";

    timer.Start(10, 0);
    timer.Reduce(4);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 6.0);
    timer.Reduce(100);
    EXPECT_EQ(rec.Take(), (Lines{"Started()", "Tick(6)", "Stopped()", "Completed()"}));

    timer.Start(10, 0);
    timer.Stop();
    EXPECT_EQ(rec.Take(), (Lines{"Started()", "Stopped()"})) << "a stop is no completion";
}

// The ticker is never activated here, so ten frames bring no TimeTick and the time left does not
// move.
TEST_F(ProgressTimerTest, SwitchedOffHeartbeatPausesTheTimer) {
    ProgressTimer timer;
    timer.Start(1, 0);
    Beat(10);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 1.0);
}

TEST_F(ProgressTimerTest, RestoresFromItsRecord) {
    struct Case {
        ProgressTimerData saved;
        bool active;
        double left;
    };
    // Each record goes through JSON text and back before it reaches the constructor. An inactive
    // record is not resumed: its saved 4 seconds are dropped and the time left reads 0.
    const Case cases[] = {
        {{true, 10, 4}, true, 4},
        {{true, 10, 0}, true, 10},  // saved counting with nothing left: restarts with the whole target
        {{false, 10, 4}, false, 0},
    };
    for (const Case& c : cases) {
        const auto text = Engine::ToJsonText(c.saved);
        ProgressTimer timer(Engine::FromJsonText<ProgressTimerData>(text, "timer"));
        EXPECT_EQ(timer.IsActive(), c.active) << text;
        EXPECT_DOUBLE_EQ(timer.LeftTime(), c.left) << text;
        EXPECT_EQ(ticker->TimeTick.Count(), c.active ? 1u : 0u) << text;
    }
    ProgressTimer running;
    running.Start(10, 2.5);
    // The exact text pins the key names, their order and the number format of the saved record.
    EXPECT_EQ(Engine::ToJsonText(running.GetData()), R"({"IsActive":true,"TargetTime":10.0,"LeftTime":2.5})");
}

// The timer is still counting when its scope ends, so its destruction has to remove the handler;
// otherwise the ticker would call into a timer that no longer exists.
TEST_F(ProgressTimerTest, DestroyedTimerLeavesTheHeartbeat) {
    {
        ProgressTimer timer;
        timer.Start(5, 0);
        EXPECT_EQ(ticker->TimeTick.Count(), 1u);
    }
    EXPECT_EQ(ticker->TimeTick.Count(), 0u);
}

using TimeTimerTest = TimerFixture;

// TimeTimer listens to Tick and works out the time left from the clock: 60 - 20 = 40. Add reports
// the time left at once, before any heartbeat. At the end only Stopped is raised, without a Tick
// for zero.
TEST_F(TimeTimerTest, CountsWallClockTimeOnEachHeartbeatAndStopsAtTheEnd) {
    ticker->SetActive(true);
    TimeTimer timer;
    Listen(timer);
    timer.Add(60);
    EXPECT_EQ(rec.Take(), (Lines{"Started()", "Tick(60)"}));
    clock->AdvanceSeconds(20);
    Beat(1);
    EXPECT_EQ(rec.Take(), (Lines{"Tick(40)"}));
    EXPECT_NEAR(timer.GetProgress(), 40.0 / 60.0, 1e-12);
    Beat(1);  // frames alone do not move a wall-clock timer
    EXPECT_EQ(rec.Take(), (Lines{"Tick(40)"}));
    clock->AdvanceSeconds(40);
    Beat(1);
    EXPECT_EQ(rec.Take(), (Lines{"Stopped()"}));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(ticker->Tick.Count(), 0u);
}

TEST_F(TimeTimerTest, AddOnACountingTimerMovesTheEndWithoutASecondStart) {
    TimeTimer timer;
    timer.Add(90);
    clock->AdvanceSeconds(60);
    Listen(timer);
    // 90 - 60 leaves 30, and adding 120 makes 150. The target grows by the full addition, 90 + 120
    // = 210, because it spans from the original start to the new end.
    timer.Add(120);
    EXPECT_EQ(rec.Take(), (Lines{"Tick(150)"}));
    EXPECT_EQ(ticker->Tick.Count(), 1u);
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 210.0);
}

// Unlike ProgressTimer, Stop raises Stopped even when nothing is counting, while Reduce on an idle
// timer stays silent. Reducing 100 by 30 reports 70, and a reduction beyond the end stops the
// timer.
TEST_F(TimeTimerTest, ReduceAndStop) {
    TimeTimer timer;
    Listen(timer);
    timer.Reduce(10);
    EXPECT_TRUE(rec.Take().empty()) << "Reduce needs a counting timer";
    timer.Stop();
    EXPECT_EQ(rec.Take(), (Lines{"Stopped()"})) << "Stop always raises Stopped";

    timer.Add(100);
    timer.Reduce(30);
    EXPECT_EQ(rec.Take(), (Lines{"Started()", "Tick(100)", "Tick(70)"}));
    timer.Reduce(500);
    EXPECT_EQ(rec.Take(), (Lines{"Stopped()"}));
    EXPECT_EQ(ticker->Tick.Count(), 0u);
}

// Each addition is kept to a few thousand years; many of them stop at the last date instead of wrapping.
TEST_F(TimeTimerTest, AdditionsBeyondTheLastDateStopThere) {
    TimeTimer timer;
    // A single addition is held to 1e11 s, about 3170 years, so it takes repeated calls to reach
    // the largest Instant. The time left then equals that maximum minus the present.
    for (int i = 0; i < 20; ++i) timer.Add(1e12);
    EXPECT_TRUE(timer.IsActive());
    const double left = timer.LeftTime();
    EXPECT_DOUBLE_EQ(left, Engine::WallClock::Seconds(Engine::Instant{Engine::Ticks::max()} - clock->NowUtc()));
    // The record keeps the time left within the same few thousand years.
    EXPECT_EQ(timer.GetData().EndDate, FileTimeIn(1e11));

    // The reduction is bounded in the same way, so even 1e12 shortens the run without ending it.
    timer.Reduce(1e12);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_LT(timer.LeftTime(), left);
}

TEST_F(TimeTimerTest, RestoresFromItsRecord) {
    struct Case {
        const char* what;
        TimerData saved;
        Lines events;
    };
    // A record resumes only if it is active and its end lies strictly after the present; an end
    // equal to now counts as passed. A record that does not resume raises no event, not even
    // Stopped.
    const Case cases[] = {
        {"running", {true, FileTimeIn(-30), FileTimeIn(90)}, {"Started()", "Tick(90)"}},
        {"end passed", {true, FileTimeIn(-120), FileTimeIn(-1)}, {}},
        {"ends now", {true, FileTimeIn(-120), FileTimeIn(0)}, {}},
        {"both dates 0", {true, 0, 0}, {}},
        {"inactive", {false, FileTimeIn(-30), FileTimeIn(90)}, {}},
    };
    for (const Case& c : cases) {
        TimeTimer timer;
        Listen(timer);
        // The record is added after Listen and not passed to the constructor, so that Started and
        // the first Tick can be recorded.
        timer.Add(Engine::FromJsonText<TimerData>(Engine::ToJsonText(c.saved), "timer"));
        EXPECT_EQ(rec.Take(), c.events) << c.what;
        EXPECT_EQ(timer.IsActive(), !c.events.empty()) << c.what;
    }

    // A damaged record is kept within the calendar instead of overflowing the date arithmetic.
    TimeTimer damaged(TimerData{true, -9'000'000'000'000'000'000LL, 9'000'000'000'000'000'000LL});
    EXPECT_TRUE(damaged.IsActive());
    EXPECT_TRUE(std::isfinite(damaged.LeftTime()) && damaged.LeftTime() > 0);
    // The start is far in the past and the end far in the future, so the whole run must stay
    // longer than the part left even after both dates are limited.
    EXPECT_GT(damaged.TargetTime(), damaged.LeftTime());
    const TimerData resaved = damaged.GetData();
    EXPECT_GT(resaved.EndDate, resaved.StartDate);
}

// GetData writes the present as the start, so the saved record covers only what was left: 300 -
// 100 = 200. After 50 more seconds the reloaded timer has 150 left of a target of 200, and the
// original 300 is no longer known.
TEST_F(TimeTimerTest, SavedRecordReloadsWithTheTimeThatWasLeft) {
    TimeTimer timer;
    timer.Add(300);
    clock->AdvanceSeconds(100);
    // The ticker is off in this test, so the heartbeat is raised by hand to let the timer see the
    // advanced clock before it is saved.
    ticker->OnTick();
    const TimerData saved = timer.GetData();
    EXPECT_TRUE(saved.IsActive);
    EXPECT_EQ(saved.StartDate, Engine::WallClock::ToFileTime(clock->NowUtc()));
    EXPECT_EQ(saved.EndDate, FileTimeIn(200));

    clock->AdvanceSeconds(50);  // the game stays closed for a while
    TimeTimer reloaded(saved);
    EXPECT_TRUE(reloaded.IsActive());
    EXPECT_DOUBLE_EQ(reloaded.LeftTime(), 150.0);
    EXPECT_DOUBLE_EQ(reloaded.TargetTime(), 200.0);

    EXPECT_EQ(Engine::ToJsonText(TimerData{true, 1, 2}), R"({"IsActive":true,"StartDate":1,"EndDate":2})");

    TimeTimer idle;
    const TimerData idleData = idle.GetData();
    EXPECT_FALSE(idleData.IsActive);
    // An idle timer saves two equal dates, so its record describes a run with no length.
    EXPECT_EQ(idleData.StartDate, idleData.EndDate);
}

TEST_F(TimeTimerTest, AddingARecordToARunningTimerKeepsOneSubscription) {
    ticker->SetActive(true);
    TimeTimer timer;
    timer.Add(TimerData{true, FileTimeIn(0), FileTimeIn(60)});
    // A second record replaces the first: the time left is 120, not 60 + 120.
    timer.Add(TimerData{true, FileTimeIn(0), FileTimeIn(120)});
    EXPECT_EQ(ticker->Tick.Count(), 1u);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 120.0);
    Listen(timer);
    timer.Stop();
    clock->AdvanceSeconds(10);
    Beat(3);
    EXPECT_EQ(rec.Take(), (Lines{"Stopped()"})) << "no Stopped on later heartbeats";
}

TEST_F(TimeTimerTest, ProgressOfARunWithNoLengthIsZero) {
    TimeTimer timer;
    // The end is 60 s ahead, so the timer counts, yet start and end are equal and the target is 0.
    // Progress then reads 0 instead of dividing by zero, where ProgressTimer reads 1 for an empty
    // target.
    timer.Add(TimerData{true, FileTimeIn(60), FileTimeIn(60)});
    ASSERT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.TargetTime(), 0.0);
    EXPECT_EQ(timer.GetProgress(), 0.0);
    TimeTimer never;
    EXPECT_EQ(never.GetProgress(), 0.0);
}

// Dates are kept in UTC: with the device in a zone that springs forward by an hour, the time left is unchanged.
TEST_F(TimeTimerTest, DaylightSavingChangeMovesNothing) {
    const char* previous = std::getenv("TZ");
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // setenv changes the variable.
    const std::string saved = previous ? previous : "";
    // Central European rules in POSIX form: one hour ahead of UTC, with summer time from the last
    // Sunday of March, which is the date set below.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    clock->Set(Engine::WallClock::FromUtcCivil({2024, 3, 31, 0, 30, 0, 0}));  // 01:30 local, before 02:00 -> 03:00
    TimeTimer timer;
    timer.Add(2 * 3600);
    clock->AdvanceSeconds(3600);
    // One hour after 00:30 UTC is 01:30 UTC, which local summer time shows as 03:30. The timer
    // still has 7200 - 3600 = 3600 s left.
    const auto localNow = Engine::WallClock::ToLocal(clock->NowUtc());
    ticker->OnTick();
    EXPECT_EQ(localNow.hour, 3) << "the local clock jumped an hour";
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 3600.0);
    // The zone belongs to the whole process, so it is put back for later tests. A variable that
    // was not set before is removed, as an empty one would not be the same state. The checks above
    // are EXPECT and not ASSERT, so a failed one still reaches this step.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
