// Wall clock conversions, random ranges and the main-thread dispatcher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/System/MainThread.h"
#include "engine/System/Random.h"
#include "engine/System/WallClock.h"

namespace {

using Engine::CivilTime;
using Engine::WallClock;

// File times count ticks of 100 nanoseconds from 1601, while Instant counts from 1970, so
// converting means shifting by a fixed offset.
TEST(WallClock, FileTimeEpochsAndRoundTrip) {
    // 1970-01-01 is 116444736000000000 ticks after 1601-01-01.
    EXPECT_EQ(WallClock::ToFileTime(Engine::Instant{}), 116444736000000000LL);
    EXPECT_EQ(WallClock::FromFileTime(0), WallClock::FromUtcCivil(CivilTime{1601, 1, 1, 0, 0, 0, 0}));
    // The last seven digits are a fraction of a second, 0.1234567. A round trip through
    // microseconds would lose the final 7.
    const std::int64_t ft = 133'600'000'001'234'567LL;
    EXPECT_EQ(WallClock::ToFileTime(WallClock::FromFileTime(ft)), ft);
}

TEST(WallClock, UtcCivilConversionsAcrossLeapDaysAndCenturies) {
    // The last field counts ticks within the second, so 9,999,999 is the last one before midnight.
    // 2000 is a leap year, while 1900 and 2100 are not, which catches a plain divide-by-four rule.
    const CivilTime cases[] = {
        {2024, 2, 29, 23, 59, 59, 9'999'999}, {2000, 3, 1, 0, 0, 0, 0}, {1900, 12, 31, 12, 30, 0, 0},
        {1601, 1, 1, 0, 0, 0, 0},             {2100, 1, 1, 6, 7, 8, 5},
    };
    for (const CivilTime& c : cases) EXPECT_EQ(WallClock::ToUtcCivil(WallClock::FromUtcCivil(c)), c) << c.ToString();
    EXPECT_EQ(WallClock::DayOfWeek(CivilTime{2024, 6, 9}), 0);   // Sunday
    EXPECT_EQ(WallClock::DayOfWeek(CivilTime{2024, 6, 10}), 1);  // Monday
}

TEST(WallClock, LocalConversionFollowsTheZoneIncludingDaylightSaving) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards old is only tested
    // for null.
    std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    // 2024-03-31 01:30 UTC is 03:30 summer time in Berlin; an hour earlier it is 01:30 winter time.
    Engine::Instant t = WallClock::FromUtcCivil(CivilTime{2024, 3, 31, 1, 30, 0, 0});
    EXPECT_EQ(WallClock::ToLocal(t), (CivilTime{2024, 3, 31, 3, 30, 0, 0}));
    EXPECT_EQ(WallClock::ToLocal(t - std::chrono::hours(1)), (CivilTime{2024, 3, 31, 1, 30, 0, 0}));
    // The clocks jump from 02:00 to 03:00 that night, so 03:30 lies past the gap and stands for
    // exactly one instant.
    EXPECT_EQ(WallClock::FromLocal(CivilTime{2024, 3, 31, 3, 30, 0, 0}), t);
    // An unset variable and an empty one are different settings, so the variable is removed again
    // if it was not there before.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(Random, IntRangeExcludesTheUpperEndAndFloatRangeIncludesBoth) {
    // The fixed seed makes every run draw the same values, so the test cannot fail by chance.
    Engine::SeededRandom random(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        // The upper end 6 is excluded, so 5 is the highest value possible. Seeing both 3 and 5
        // shows that the range is not cut short.
        sawHigh |= v == 5;
        float f = random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range has nothing to pick from and returns its first argument: 4 for
    // (4, 4) and 5 for (5, 2).
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
    Engine::SeededRandom a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, ScriptedValuesComeFirst) {
    Engine::ScriptedRandom r;
    r.PushInt(9);
    r.PushFloat(0.25f);
    EXPECT_EQ(r.Range(0, 100), 9);
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    // Only integer draws are counted, so the float drawn just before does not raise the number.
    EXPECT_EQ(r.IntDraws(), 1);
}

TEST(MainThread, WorkPostedFromAnotherThreadRunsOnlyWhenDrained) {
    // The queue is shared by the whole process, so leftovers from another test would spoil the
    // counts below.
    Engine::MainThread::Clear();
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { Engine::MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // After the join the item is certainly queued, and the worker has ended, so the item can only
    // run in the Drain below.
    worker.join();
    EXPECT_EQ(Engine::MainThread::Pending(), 1u);
    EXPECT_EQ(Engine::MainThread::Drain(), 1u);
    EXPECT_EQ(ranOn, mainId);
}

}  // namespace

namespace {

TEST(MainThread, AFailingItemIsLoggedAndTheRestOfTheBatchStillRuns) {
    Engine::MainThread::Clear();
    int ran = 0;
    Engine::MainThread::Post([] { throw std::runtime_error("broken callback"); });
    Engine::MainThread::Post([&] { ++ran; });
    // The count covers items taken from the queue, including the one that threw.
    EXPECT_EQ(Engine::MainThread::Drain(), 2u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Engine::MainThread::Pending(), 0u);
}

}  // namespace

namespace {

TEST(WallClock, ExtremeFileTimesSaturateInsteadOfOverflowing) {
    const std::int64_t extremes[] = {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t v : extremes) {
        Engine::Instant t = Engine::WallClock::FromFileTime(v);
        (void)Engine::WallClock::ToFileTime(t);
    }
    // Adding the offset between 1970 and 1601 to the largest tick value would pass the 64-bit
    // limit, so the result stays at the maximum.
    EXPECT_EQ(Engine::WallClock::ToFileTime(Engine::Instant{Engine::Ticks{std::numeric_limits<std::int64_t>::max()}}),
              std::numeric_limits<std::int64_t>::max());
}

TEST(WallClock, AdditionsAndConversionsAreHeldAtTheEndsOfTheTickRange) {
    using Engine::Instant;
    using Engine::Ticks;
    const Instant latest{Ticks::max()};
    const Instant earliest{Ticks::min()};
    // One tick below the end plus five would be four ticks too far, so the sum stops at the end.
    // The next line mirrors this at the lower end.
    EXPECT_EQ(WallClock::AddSaturating(latest - Ticks{1}, Ticks{5}), latest);
    EXPECT_EQ(WallClock::AddSaturating(earliest + Ticks{1}, Ticks{-5}), earliest);
    EXPECT_EQ(WallClock::AddSaturating(latest, Ticks::max()), latest);
    EXPECT_EQ(WallClock::AddSaturating(earliest, Ticks::min()), earliest);
    // Only sums outside the range are held. Stepping back from the end is exact, and so is 7 - 10
    // = -3, which crosses 1970.
    EXPECT_EQ(WallClock::AddSaturating(latest, Ticks{-1}), latest - Ticks{1});
    EXPECT_EQ(WallClock::AddSaturating(Instant{Ticks{7}}, Ticks{-10}), Instant{Ticks{-3}});

    // Converting a double that does not fit to an integer is undefined in C++, so the limit has to
    // be applied before the conversion.
    EXPECT_EQ(WallClock::FromSeconds(1e300), Ticks::max());
    EXPECT_EQ(WallClock::FromSeconds(-1e300), Ticks::min());
    EXPECT_EQ(WallClock::FromSeconds(std::numeric_limits<double>::infinity()), Ticks::max());
    // NaN fails every ordered comparison and would slip past a plain limit check, so it needs a
    // case of its own.
    EXPECT_EQ(WallClock::FromSeconds(std::numeric_limits<double>::quiet_NaN()), Ticks{0});
    EXPECT_EQ(WallClock::FromSeconds(1.5), Ticks{15'000'000});

    Engine::FakeWallClock clock(latest - Ticks{10});
    // Only ten ticks remain before the end, so a step of 100 stops there and does not wrap into
    // the distant past.
    clock.Advance(Ticks{100});
    EXPECT_EQ(clock.NowUtc(), latest);
    clock.AdvanceSeconds(1e30);
    EXPECT_EQ(clock.NowUtc(), latest);
    clock.Set(earliest + Ticks{10});
    // One second back is 10,000,000 ticks, but only ten are left above the lower end.
    clock.AdvanceSeconds(-1.0);
    EXPECT_EQ(clock.NowUtc(), earliest);

    // Calendar dates far outside the range of ticks.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    EXPECT_EQ(WallClock::FromUtcCivil(CivilTime{most, 12, 31, 23, 59, 59, 9'999'999}), latest);
    EXPECT_EQ(WallClock::FromUtcCivil(CivilTime{least, 1, 1, 0, 0, 0, 0}), earliest);
    // The year is ordinary here. The hours alone come to about 245,000 years, while the tick range
    // ends some 29,000 years after 1970, so every field has to be kept from overflowing.
    EXPECT_EQ(WallClock::FromUtcCivil(CivilTime{2024, 1, 1, most, most, most, 0}), latest);
    // And back: the ends of the range are still dates.
    EXPECT_GT(WallClock::ToUtcCivil(latest).year, 29'000);
    EXPECT_LT(WallClock::ToUtcCivil(earliest).year, -25'000);

    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    // A fixed zone makes the local conversion independent of the machine's own setting.
    setenv("TZ", "UTC", 1);
    // The year fits an int but lies far beyond the tick range, so the local conversion has to stop
    // at the end just as the UTC one does.
    EXPECT_EQ(WallClock::FromLocal(CivilTime{100'000'000, 1, 1, 0, 0, 0, 0}), latest);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

}  // namespace
