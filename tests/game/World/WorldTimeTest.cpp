// The world clock: its rate, calendar rollover, the minutes of a long step, starting and stopping, and its save value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/WorldTime.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/System/WallClock.h"

namespace {

using Engine::CivilTime;
using Game::Core::World::WorldTime;
using Game::Core::World::Data::WorldTimeStateData;

WorldTimeStateData At(int year, int month, int day, int hour, int minute, int second = 0) {
    return {WorldTime::ToStateValue(CivilTime{year, month, day, hour, minute, second, 0})};
}

std::string Text(const CivilTime& c) { return c.ToString(); }

class WorldTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ticker = runtime.CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
    }

    // Records the clock's hour and minute events, with the time it stands on when each is raised.
    void Record(WorldTime& clock) {
        clock.HourChanged.Add(
            [this, &clock](int h) { events.push_back("H" + std::to_string(h) + "@" + Text(clock.Value())); });
        clock.MinuteChanged.Add(
            [this, &clock](int m) { events.push_back("M" + std::to_string(m) + "@" + Text(clock.Value())); });
    }

    Engine::Runtime runtime;
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    std::vector<std::string> events;
};

TEST_F(WorldTimeTest, BuiltStoppedAtItsSavedTimeAndPublishesItAtOnce) {
    WorldTime clock(At(2000, 1, 1, 14, 5));
    EXPECT_EQ(clock.Hour(), 14);
    EXPECT_EQ(clock.Minute(), 5);
    EXPECT_FALSE(clock.IsActive());
    EXPECT_EQ(WorldTime::Instance(), &clock);
    WorldTime second(At(2001, 1, 1, 0, 0));
    EXPECT_EQ(WorldTime::Instance(), &clock) << "the first clock built stays the instance";

    // Never started: frames pass, the saved value goes back out unchanged.
    for (int i = 0; i < 100; ++i) runtime.Step(0.05f);
    EXPECT_EQ(clock.GetStateData().Value, At(2000, 1, 1, 14, 5).Value);
}

TEST_F(WorldTimeTest, SixtyRealSecondsAreOneWorldHourWithEveryMinuteOnce) {
    WorldTime clock(At(2000, 1, 1, 14, 5));
    std::vector<int> minutes;
    std::vector<int> hours;
    clock.MinuteChanged.Add([&](int m) { minutes.push_back(m); });
    clock.HourChanged.Add([&](int h) { hours.push_back(h); });
    clock.Start();
    for (int i = 0; i < 3600; ++i) runtime.Step(1.0f / 60.0f);

    const CivilTime now = clock.Value();
    EXPECT_EQ(now.hour, 15);
    EXPECT_EQ(now.minute, 5);
    EXPECT_LT(now.second, 3) << Text(now);
    ASSERT_EQ(minutes.size(), 60u);
    for (std::size_t i = 0; i < minutes.size(); ++i) EXPECT_EQ(minutes[i], static_cast<int>((6 + i) % 60));
    EXPECT_EQ(hours, std::vector<int>{15});
}

TEST_F(WorldTimeTest, MidnightRollsTheDateAndRaisesTheHourBeforeTheMinute) {
    WorldTime clock(At(1999, 12, 31, 23, 59, 58));
    Record(clock);
    clock.Start();
    runtime.Step(0.05f);  // one heartbeat: 3 world seconds
    EXPECT_EQ(Text(clock.Value()), "2000-01-01 00:00:01");
    EXPECT_EQ(events, (std::vector<std::string>{"H0@2000-01-01 00:00:01", "M0@2000-01-01 00:00:01"}));
}

// A step of many world minutes (here the heartbeat was held for 2.5 real seconds) raises every minute it passes,
// in order, each while the clock stands on it, so an hourly payment waiting for minute 0 still sees it.
TEST_F(WorldTimeTest, LongStepRaisesEveryMinuteItPasses) {
    WorldTime clock(At(2000, 1, 1, 14, 58, 30));
    Record(clock);
    clock.Start();
    ticker->SetActive(false);
    for (int i = 0; i < 10; ++i) runtime.Step(0.25f);
    ticker->SetActive(true);
    runtime.Step(0.05f);  // 2.55 real seconds: 153 world seconds

    EXPECT_EQ(Text(clock.Value()), "2000-01-01 15:01:03");
    EXPECT_EQ(events, (std::vector<std::string>{"M59@2000-01-01 14:59:00", "H15@2000-01-01 15:00:00",
                                                "M0@2000-01-01 15:00:00", "M1@2000-01-01 15:01:03"}));
    EXPECT_EQ(clock.Hour(), 15);
    EXPECT_EQ(clock.Minute(), 1);
}

TEST_F(WorldTimeTest, StartTwiceStepsOnceAndStopHoldsTheClock) {
    WorldTime clock(At(2000, 1, 1, 10, 0));
    clock.Start();
    clock.Start();
    EXPECT_EQ(ticker->Tick.Count(), 1u);
    runtime.Step(0.05f);
    EXPECT_EQ(Text(clock.Value()), "2000-01-01 10:00:03");

    clock.Stop();
    clock.Stop();
    EXPECT_EQ(ticker->Tick.Count(), 0u);
    for (int i = 0; i < 20; ++i) runtime.Step(0.05f);
    EXPECT_EQ(Text(clock.Value()), "2000-01-01 10:00:03");

    // Starting again counts from the restart, not from the stop.
    clock.Start();
    runtime.Step(0.05f);
    EXPECT_EQ(Text(clock.Value()), "2000-01-01 10:00:06");
}

// The clock's value is a civil time with no zone: the same save reads the same in any device zone, also in a
// time that does not exist locally (a daylight-saving gap).
TEST_F(WorldTimeTest, SaveValueIgnoresTheDeviceZone) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    const WorldTimeStateData gap = At(2000, 3, 26, 2, 30);  // clocks jump 02:00 -> 03:00 in central Europe
    for (const char* zone : {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M4.1.0,M10.5.0", "JST-9"}) {
        setenv("TZ", zone, 1);
        tzset();
        WorldTime clock(gap);
        EXPECT_EQ(Text(clock.Value()), "2000-03-26 02:30:00") << zone;
        EXPECT_EQ(clock.GetStateData().Value, gap.Value) << zone;
    }
    if (before) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(Text(WorldTime::FromStateValue(gap.Value)), "2000-03-26 02:30:00");
}

// Without a heartbeat the clock stays stopped (and says so) instead of failing; it starts once there is one.
TEST(WorldTimeWithoutHeartbeat, StartWaitsForTheHeartbeat) {
    Engine::Runtime runtime;
    WorldTime clock(At(2000, 1, 1, 8, 0));
    clock.Start();
    EXPECT_FALSE(clock.IsActive());
    auto* ticker = runtime.CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
    ticker->SetActive(true);
    clock.Start();
    EXPECT_TRUE(clock.IsActive());
    runtime.Step(0.05f);
    EXPECT_EQ(Text(clock.Value()), "2000-01-01 08:00:03");
}

}  // namespace
