// Time away while the application is in the background, and the catch-up heartbeat on return.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "Common/EventRecorder.h"
#include "ListenNoArgs.h"
#include "Kelbo/PauseGame.h"
#include "Kelbo/Time/Timer/TimeTimer.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/System/WallClock.h"

namespace {

using Kelbo::PauseGame;
using Kelbo::Time::Timer::TimerTicker;
using KelboTests::EventRecorder;
using KelboTests::Lines;
using KelboTests::ListenNoArgs;

// Sends the application to the background and back under a fake wall clock and records the events
// in the order they are raised. On resume PauseGame reports the seconds away and then causes a
// single Tick, so that listeners catch up without waiting for a frame. TimeTick is recorded too:
// if the resume raised it, the exact comparisons would fail.
class PauseGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock->Set(Engine::WallClock::FromUtcCivil({2024, 10, 26, 23, 0, 0, 0}));
        Engine::WallClock::SetCurrent(clock);
        ticker = runtime.CreateObject("ticker")->AddComponent<TimerTicker>();
        pause = runtime.CreateObject("pause")->AddComponent<PauseGame>();
        rec.Listen(pause->PauseEnded, "PauseEnded");
        ListenNoArgs(rec, ticker->Tick, "Tick");
        rec.Listen(ticker->TimeTick, "TimeTick");
    }
    void TearDown() override { Engine::WallClock::SetCurrent(nullptr); }

    // Only the wall clock moves and no frame is stepped, so whatever is recorded comes from the
    // pause and the resume. Negative seconds set the clock back.
    void Away(double seconds) {
        runtime.SetPaused(true);
        clock->AdvanceSeconds(seconds);
        runtime.SetPaused(false);
    }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    TimerTicker* ticker = nullptr;
    PauseGame* pause = nullptr;
    EventRecorder rec;
};

TEST_F(PauseGameTest, ResumeReportsTheSecondsAwayThenOneTickEvenWithTheHeartbeatOff) {
    Away(90.5);
    EXPECT_EQ(rec.Take(), (Lines{"PauseEnded(90.5)", "Tick()"}));
    // An ordinary frame adds nothing, as the heartbeat is not running; the Tick above came from
    // the resume alone.
    runtime.Step(0.2f);
    EXPECT_TRUE(rec.Take().empty());
}

TEST_F(PauseGameTest, ResumeWithoutAPauseReportsNothing) {
    pause->OnApplicationPause(false);
    EXPECT_TRUE(rec.Take().empty());
    Away(5);
    pause->OnApplicationPause(false);  // a second resume for the same pause
    EXPECT_EQ(rec.Take(), (Lines{"PauseEnded(5)", "Tick()"}));
}

TEST_F(PauseGameTest, ClockSetBackDuringThePauseGivesNoTimeAway) {
    Away(-3600);
    EXPECT_EQ(rec.Take(), (Lines{"PauseEnded(0)", "Tick()"}));
}

// The device zone leaves summer time during the pause (local 03:00 becomes 02:00); the real time away counts.
TEST_F(PauseGameTest, DaylightSavingChangeDuringThePauseMovesNothing) {
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Summer time ends at 01:00 UTC on this day. From 00:30 to 02:30 UTC the local clock goes from
    // 02:30 to 03:30, so a difference of local times would give 3600 seconds instead of 7200.
    clock->Set(Engine::WallClock::FromUtcCivil({2024, 10, 27, 0, 30, 0, 0}));  // 02:30 summer time
    runtime.SetPaused(true);
    clock->AdvanceSeconds(7200);
    EXPECT_EQ(Engine::WallClock::ToLocal(clock->NowUtc()).hour, 3) << "two hours later the local clock says 03:30";
    runtime.SetPaused(false);
    EXPECT_EQ(rec.Take(), (Lines{"PauseEnded(7200)", "Tick()"}));
    // The zone belongs to the whole process and would leak into later tests. An unset variable is
    // removed again, since an empty one is not the same thing.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(PauseGameTest, WallClockTimerThatRanOutWhileAwayStopsOnResume) {
    Kelbo::Time::Timer::TimeTimer timer;
    ListenNoArgs(rec, timer.Stopped(), "Stopped");
    // The timer has 60 seconds and the player is away for 61. No frame is stepped, so the resume
    // itself ends the timer, after its Tick.
    timer.Add(60);
    Away(61);
    EXPECT_EQ(rec.Take(), (Lines{"PauseEnded(61)", "Tick()", "Stopped()"}));
}

}  // namespace
