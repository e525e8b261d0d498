// Wait areas: releases strictly in the order of adding, each a wall-clock wait after its own arrival; a clock set
// back never holds a visitor for the jump; spots are drawn on the floor; the capacity rule and the take-out.
#include "Game/Interaction/Wait/WaitArea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/System/WallClock.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Wait::WaitArea;
using Game::Visitors::Common::Visitor;

class WaitAreaTest : public PlaceWorldTest {
protected:
    WaitArea* Area(float waitSeconds, int placeCount, Engine::Vector3 center = {0, 0, 0}) {
        Engine::Transform* topLeft = MakePoint("TopLeft", center + Engine::Vector3{-1, 0, 1});
        Engine::Transform* bottomRight = MakePoint("BottomRight", center + Engine::Vector3{1, 0, -1});
        Engine::Transform* facing = MakePoint("Facing", center, 90);
        return Make<WaitArea>("WaitArea", center, [=](WaitArea& a) {
            a.SetTopLeftPoint(topLeft);
            a.SetBottomRightPoint(bottomRight);
            a.SetRotatePoint(facing);
            a.SetWaitingTimeInSeconds(waitSeconds);
            a.SetPlaceCount(placeCount);
        });
    }
    double Seconds(Engine::Instant from) const { return Engine::WallClock::Seconds(clock->NowUtc() - from); }
};

TEST_F(WaitAreaTest, ReleasesInTheOrderAddedEachAfterItsOwnWait) {
    WaitArea* area = Area(2.0f, WaitArea::InfinityPlaces);
    // Arrival order C, B, A whatever speeds the visitors drew (2 to 4 metres a second).
    Visitor* a = MakeVisitor({-26, 0, 0});
    Visitor* b = MakeVisitor({-12, 0, 0});
    Visitor* c = MakeVisitor({3, 0, 0});
    std::map<Visitor*, Engine::Instant> arrived;
    for (Visitor* v : {a, b, c}) {
        area->AddVisitor(v);
        v->Movement()->Stopped.Add([&arrived, this](Visitor* who) { arrived.emplace(who, clock->NowUtc()); });
    }
    std::vector<Visitor*> left;
    std::vector<double> waited;
    std::vector<Engine::Instant> leftAt;
    area->VisitorLeft.Add([&](Visitor* v) {
        left.push_back(v);
        waited.push_back(Seconds(arrived.at(v)));
        leftAt.push_back(clock->NowUtc());
    });

    ASSERT_GE(StepUntil([&] { return arrived.count(c) == 1; }, 600), 0);
    ASSERT_EQ(arrived.count(a), 0u);
    Wait(3.0);
    // C has waited its time, but A is still walking and holds everyone back.
    EXPECT_TRUE(left.empty());

    ASSERT_GE(StepUntil([&] { return left.size() == 3; }, 1800), 0);
    EXPECT_EQ(left, (std::vector<Visitor*>{a, b, c}));
    ASSERT_LT(arrived.at(b), arrived.at(a));
    for (double w : waited) EXPECT_GE(w, 2.0);
    // A leaves at the first heartbeat after its wait; B and C, long done, leave at the same heartbeat.
    EXPECT_LT(waited[0], 2.0 + 0.1);
    EXPECT_EQ(leftAt[1], leftAt[0]);
    EXPECT_EQ(leftAt[2], leftAt[0]);
    EXPECT_EQ(area->VisitorCount(), 0);
}

TEST_F(WaitAreaTest, AClockSetBackCountsAsArrivingNow) {
    WaitArea* area = Area(2.0f, WaitArea::InfinityPlaces);
    Visitor* visitor = MakeVisitor({3, 0, 0});
    bool arrived = false;
    area->AddVisitor(visitor);
    visitor->Movement()->Stopped.Add([&](Visitor*) { arrived = true; });
    int left = 0;
    area->VisitorLeft.Add([&](Visitor*) { ++left; });
    ASSERT_GE(StepUntil([&] { return arrived; }, 600), 0);
    Wait(1.0);

    clock->Set(clock->NowUtc() - std::chrono::hours(3));
    const Engine::Instant setBack = clock->NowUtc();
    Wait(1.5);
    EXPECT_EQ(left, 0);
    ASSERT_GE(StepUntil([&] { return left == 1; }, 120), 0);
    EXPECT_GE(Seconds(setBack), 2.0);
    EXPECT_LT(Seconds(setBack), 2.1);
}

TEST_F(WaitAreaTest, SpotsLieOnTheFloorUnderTheRectangle) {
    // A raised floor: the corners stand half a metre above it, as furniture anchors do.
    navigation.Build({Engine::NavFloorShape{{0, 3, 0}, {60, 60}, 0}}, {});
    WaitArea* area = Area(0.5f, WaitArea::InfinityPlaces, {0, 3.5f, 0});
    Visitor* visitor = MakeVisitor({6, 3, 0});
    int left = 0;
    area->VisitorLeft.Add([&](Visitor*) { ++left; });
    area->AddVisitor(visitor);
    ASSERT_GE(StepUntil([&] { return left == 1; }, 600), 0);
    Wait(0.2);  // the end of the turn
    const Engine::Vector3 p = visitor->transform().Position();
    EXPECT_NEAR(p.y, 3.0f, 0.1f);
    EXPECT_LE(std::fabs(p.x), 1.05f);
    EXPECT_LE(std::fabs(p.z), 1.05f);
    EXPECT_LT(AngleBetween(visitor->transform().Rotation(), Engine::Quaternion::Euler({0, 90, 0})), 1.0f);
}

TEST_F(WaitAreaTest, FullOnlyBeyondItsPlaceCount) {
    WaitArea* limited = Area(60.0f, 3);
    WaitArea* open = Area(60.0f, WaitArea::InfinityPlaces, {10, 0, 10});
    const std::vector<bool> expected{false, false, false, false, true};
    for (int held = 0; held <= 4; ++held) {
        EXPECT_EQ(limited->IsFull(), expected[static_cast<std::size_t>(held)]) << held << " visitors";
        EXPECT_FALSE(open->IsFull()) << held << " visitors";
        limited->AddVisitor(MakeVisitor({5, 0, static_cast<float>(held)}));
        open->AddVisitor(MakeVisitor({15, 0, static_cast<float>(held)}));
    }
}

TEST_F(WaitAreaTest, TakingOutAWalkerStopsItAndTheNextHeartbeatLooksAtTheNext) {
    WaitArea* area = Area(0.5f, WaitArea::InfinityPlaces);
    Visitor* walker = MakeVisitor({-20, 0, 0});
    Visitor* close = MakeVisitor({2, 0, 0});
    area->AddVisitor(walker);
    area->AddVisitor(close);
    std::vector<Visitor*> left;
    area->VisitorLeft.Add([&](Visitor* v) { left.push_back(v); });
    StepFrames(30);

    Visitor* taken = nullptr;
    EXPECT_TRUE(area->TryGetVisitor(taken));
    EXPECT_EQ(taken, walker);
    const Engine::Vector3 where = walker->transform().Position();
    ASSERT_GE(StepUntil([&] { return left.size() == 1; }, 600), 0);
    EXPECT_EQ(left[0], close);
    Wait(2.0);
    EXPECT_TRUE(Near(walker->transform().Position(), where, 0.01f));
    EXPECT_FALSE(area->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
}

}  // namespace
}  // namespace PlaceTests
