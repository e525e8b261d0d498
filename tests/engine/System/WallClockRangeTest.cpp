// Calendar dates of instants at the ends of the tick range: a save may hold any 64-bit time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/System/WallClock.h"

namespace {

using Engine::Instant;
using Engine::Ticks;
using Engine::WallClock;

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

TEST(WallClockRange, InstantsAtTheEndsOfTheRangeHaveCalendarDates) {
    struct Case {
        std::int64_t ticks;
        std::int64_t subTicks;
    };
    // The whole second at or before Min (-922337203686 s) lies 5224192 ticks before it.
    const Case cases[] = {{Min, 5224192}, {Min + 1, 5224193}, {Max, 4775807}, {-1, 9999999}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const Instant t{Ticks{c.ticks}};
        const Engine::CivilTime utc = WallClock::ToUtcCivil(t);
        EXPECT_EQ(utc.subTicks, c.subTicks);
        EXPECT_GE(utc.second, 0);
        EXPECT_LT(utc.second, 60);
        EXPECT_EQ(WallClock::ToLocal(t).subTicks, c.subTicks);
    }
    // Far from the ends the date reads back to the same instant.
    for (std::int64_t ticks : {Min / 2 - 3, Max / 2 + 7}) {
        const Instant t{Ticks{ticks}};
        EXPECT_EQ(WallClock::FromUtcCivil(WallClock::ToUtcCivil(t)), t);
    }
}

}  // namespace
