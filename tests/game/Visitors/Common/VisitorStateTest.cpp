// The per-walk state a visitor carries: rooms visited (full at two) and the places left in a room content.
#include <gtest/gtest.h>

#include "Game/Visitors/Common/VisitorState.h"

namespace {

using Game::Visitors::Common::PointCounter;
using Game::Visitors::Common::VisitorState;

// Two small checks on freshly made objects: a room list filled to a given length, and a counter
// stepped up to its target and one past it.
TEST(VisitorStateTest, VisitedRoomsAreFullFromTwoRooms) {
    const struct {
        int rooms;
        bool full;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        VisitorState state;
        for (int i = 0; i < c.rooms; ++i) state.VisitedRooms.push_back(100 + i);
        EXPECT_EQ(state.VisitedRooms.IsFull(), c.full) << c.rooms << " rooms";
    }
}

TEST(VisitorStateTest, APointCounterIsCompletedOnceItsTargetIsReached) {
    PointCounter counter;
    EXPECT_TRUE(counter.IsCompleted()) << "0 of 0";
    // The target is 3 and the count starts at 1, so two Add calls complete it: 1, 2, 3.
    counter.SetCountVisitsTarget(3, 1);
    EXPECT_FALSE(counter.IsCompleted());
    counter.Add();
    EXPECT_FALSE(counter.IsCompleted());
    counter.Add();
    EXPECT_TRUE(counter.IsCompleted());
    EXPECT_EQ(counter.Current(), 3);
    // The count is now beyond 3, so completion has to hold for greater values and not just on
    // equality.
    counter.Add();
    EXPECT_TRUE(counter.IsCompleted()) << "past the target";
}

}  // namespace
