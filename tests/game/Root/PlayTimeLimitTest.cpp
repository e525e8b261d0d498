// Play time at the top of its range stays there while the game runs, instead of wrapping to a negative count.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/Root/RootTestSupport.h"

namespace RootTests {
namespace {

TEST(PlayTimeLimit, PlayTimeSaturatesAtTheLargestCount) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t start : {Max, Max - 1}) {
        SCOPED_TRACE(start);
        FixedClock clock;
        Session session;
        GameInfoStateData record;
        record.SystemInfo.TotalPlayTime = start;
        session.gameInfo->Init(record);
        session.Play(5.0);
        EXPECT_EQ(session.gameInfo->GetStateData().SystemInfo.TotalPlayTime, Max);
        session.Play(5.0);
        EXPECT_EQ(session.gameInfo->GetStateData().SystemInfo.TotalPlayTime, Max);
    }
}

}  // namespace
}  // namespace RootTests
