// The way graph: walking a way's points in order from a given point or along a path, handing visitors on to next
// ways, junctions choosing out-ways, ways of kept paths, spawn and end ways of the street, and start points of
// restored visitors.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Ways/AdvancedWay.h"
#include "Game/Ways/AdvancedWayGroup.h"
#include "Game/Ways/CachedAdvancedWay.h"
#include "Game/Ways/CachedRandomWaySelector.h"
#include "Game/Ways/CachedStandartWay.h"
#include "Game/Ways/RandomWayGroup.h"
#include "Game/Ways/RandomWaySelector.h"
#include "Game/Ways/SinglePointWay.h"
#include "Game/Ways/StandartWay.h"
#include "Game/Ways/WayGroup.h"
#include "WayTestSupport.h"
#include "engine/System/Log.h"

namespace {

using namespace WayTests;
using namespace Game::Ways;

// Builds small way graphs from scene points, sends visitors into them, steps frames and checks two
// traces: the points where a visitor stopped, and how often a way raised VisitorLeft. Stops
// records the first trace and is connected before the visitor is added, or early stops would be
// missed. Ways are set up through Make or MakeWay while their object is inactive, because points,
// next ways and out-ways have to be in place when the component wakes. Nothing walks until a test
// steps frames.
class WayGraphTest : public WayTest {};

TEST_F(WayGraphTest, AVisitorWalksFromItsStartPointToTheLastAndIsReleasedOnce) {
    const std::vector<Transform*> points = Points("P", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
    Transform* elsewhere = MakePoint("Elsewhere", {2, 0, 2});
    auto* way = MakeWay<StandartWay>("Way", points);
    // One row per kind of start. The walk begins at a start that is a point of the way, so
    // points[1] gives stops 1, 2, 3 and points[3] gives just 3. A point that is not on the way, or
    // null, falls back to the first point and gives all four.
    struct Case {
        Transform* start;
        std::vector<int> stops;
    };
    const Case cases[] = {{points[1], {1, 2, 3}}, {points[3], {3}}, {elsewhere, {0, 1, 2, 3}}, {nullptr, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        Visitor* visitor = MakeVisitor({1, 0, 1});
        Stops stops(visitor);
        int released = 0;
        Engine::ScopedConnection<Visitor*> left(way->VisitorLeft(), [&](Visitor* v) {
            EXPECT_EQ(v, visitor);
            ++released;
        });
        way->AddVisitor(visitor, c.start);
        EXPECT_EQ(way->VisitorCount(), 1);
        // The frame budget runs past the end of the longest walk, so the count of 1 below also
        // shows that no second release follows.
        StepFrames(60 * 12);
        EXPECT_EQ(stops.On(points), c.stops);
        EXPECT_EQ(released, 1);
        EXPECT_EQ(way->VisitorCount(), 0);
        visitor->Destroy();
    }
}

TEST_F(WayGraphTest, AGivenPathEndsAtWhatCountsAsTheFirstPointThenTheWayGoesOnFromPointOne) {
    const std::vector<Transform*> points = Points("P", {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
    auto* way = MakeWay<StandartWay>("Way", points);
    Visitor* visitor = MakeVisitor({-6, 0, -6});
    Engine::NavMeshPath path;
    // The path ends at (-2, 3), away from point 0 at the origin. A visitor given a path is not
    // sent back to point 0: the end of the path stands in for it, and the next target is point 1.
    ASSERT_TRUE(navigation.CalculatePath({-6, 0, -6}, {-2, 0, 3}, path));
    Stops stops(visitor);
    way->AddVisitor(visitor, path);
    StepFrames(60 * 15);
    ASSERT_EQ(stops.at.size(), 3u);
    EXPECT_NEAR(stops.at[0].x, -2, 0.05f);
    EXPECT_NEAR(stops.at[0].z, 3, 0.05f);
    // The -1 is the stop at the path's end, about 3.6 from point 0 and so outside the 0.05 that On
    // allows. Index 0 does not appear.
    EXPECT_EQ(stops.On(points), (std::vector<int>{-1, 1, 2}));
}

TEST_F(WayGraphTest, AnAdvancedWayHandsItsVisitorOnAtTheJoiningPointOrReleasesItWithoutANextWay) {
    const std::vector<Transform*> nextPoints = Points("N", {{6, 0, 0}, {6, 0, 4}, {6, 0, 8}});
    auto* next = MakeWay<StandartWay>("Next", nextPoints);
    auto* first = Make<AdvancedWay>("First", [&](AdvancedWay& way) {
        way.SetPoints(Points("F", {{0, 0, 0}, {3, 0, 0}}));
        way.SetNextWayData({next, nextPoints[1]});
    });
    auto* alone = MakeWay<AdvancedWay>("Alone", Points("A", {{0, 0, -3}, {3, 0, -3}}));

    Visitor* visitor = MakeVisitor({0, 0, 1});
    Stops stops(visitor);
    int firstReleased = 0, nextReleased = 0, aloneReleased = 0;
    Engine::ScopedConnection<Visitor*> a(first->VisitorLeft(), [&](Visitor*) { ++firstReleased; });
    Engine::ScopedConnection<Visitor*> b(next->VisitorLeft(), [&](Visitor*) { ++nextReleased; });
    Engine::ScopedConnection<Visitor*> c(alone->VisitorLeft(), [&](Visitor*) { ++aloneReleased; });
    first->AddVisitor(visitor, nullptr);
    StepFrames(60 * 15);
    EXPECT_EQ(firstReleased, 0) << "its owner never hears of a visitor handed on";
    EXPECT_EQ(nextReleased, 1);
    // The two -1 entries are the stops at F0 and F1: On gives an entry for every stop, also for
    // those off the points asked for.
    EXPECT_EQ(stops.On(nextPoints), (std::vector<int>{-1, -1, 1, 2})) << "joined at the next way's point 1";

    // The same visitor can be used again because the next way has released it. This way has no
    // next way data, so its end is a release.
    alone->AddVisitor(visitor, nullptr);
    StepFrames(60 * 10);
    EXPECT_EQ(aloneReleased, 1);
}

// The street: visitors appear on the spawn way, walk it along kept paths, a junction of kept paths sends each to a
// random end way, and at its end a visitor goes back to the pool.
TEST_F(WayGraphTest, VisitorsWalkTheStreetGraphToItsEndsAlongKeptPathsAndRandomChoicesAndGoBackToThePool) {
    // Four points make three kept paths, one for each leg between neighbours.
    auto* spawn = MakeWay<CachedAdvancedWay>("Spawn", Points("S", {{-20, 0, 0}, {-12, 0, 0}, {-6, 0, 2}, {0, 0, 0}}));
    const std::vector<Transform*> northPoints = Points("North", {{3, 0, 3}, {6, 0, 10}, {6, 0, 16}});
    const std::vector<Transform*> southPoints = Points("South", {{3, 0, -3}, {6, 0, -10}});
    auto* north = MakeWay<CachedAdvancedWay>("NorthWay", northPoints);
    auto* south = MakeWay<CachedAdvancedWay>("SouthWay", southPoints);
    // The junction links the end of the spawn way to the out-ways and keeps one path per out-way,
    // two here. The in-way is named here, so spawn gets no next way data of its own.
    auto* junction = Make<CachedRandomWaySelector>("Junction", [&](CachedRandomWaySelector& s) {
        s.SetInWay(spawn);
        s.SetOutWays({north, south});
    });
    auto* street = Make<AdvancedWayGroup>("Street", [&](AdvancedWayGroup& g) {
        g.SetSpawnWays({spawn});
        g.SetEndWays({north, south});
    });
    StepFrames(1);  // the kept paths are made at the first frame
    ASSERT_EQ(spawn->CashedPaths().size(), 3u);
    for (const auto& path : spawn->CashedPaths()) EXPECT_EQ(path.status(), Engine::NavMeshPathStatus::PathComplete);
    ASSERT_EQ(junction->Pathes().size(), 2u);

    AddVisitorTemplate("walker");
    std::vector<Visitor*> visitors;
    std::vector<std::unique_ptr<Stops>> stops;
    for (int i = 0; i < 12; ++i) {
        Visitor* visitor = SpawnVisitor("walker", {0, 0, 0});
        visitors.push_back(visitor);
        // Connected before the visitor enters the street, so that its stop on the first spawn
        // point is recorded too and the counts below come out right.
        stops.push_back(std::make_unique<Stops>(visitor));
        street->AddVisitor(visitor);
        EXPECT_NEAR(visitor->transform().Position().x, -20, 1e-3f) << "placed on the spawn way's first point";
        StepFrames(20);
    }
    // A negative result means the condition was not met within 3600 frames. The ASSERT then ends
    // the test, because the stop lists are read below as finished walks.
    const int frames = StepUntil([&] { return Pool().SpawnedCount("walker") == 0; }, 60 * 60);
    ASSERT_GE(frames, 0) << "every visitor reached an end";
    EXPECT_EQ(spawn->VisitorCount() + north->VisitorCount() + south->VisitorCount(), 0);

    int toNorth = 0, toSouth = 0;
    for (std::size_t i = 0; i < visitors.size(); ++i) {
        const std::vector<int> onNorth = stops[i]->On(northPoints), onSouth = stops[i]->On(southPoints);
        // Four stops on the spawn way plus those of the chosen end way: 4 + 3 = 7 for north, 4 + 2
        // = 6 for south. The last stop tells which: on northPoints a northbound visitor gives -1,
        // -1, -1, -1, 0, 1, 2, while a southbound one ends in -1.
        ASSERT_EQ(stops[i]->at.size(), onNorth.back() == 2 ? 4u + 3u : 4u + 2u) << "visitor " << i;
        if (onNorth.back() == 2) {
            EXPECT_EQ(std::vector<int>(onNorth.end() - 3, onNorth.end()), (std::vector<int>{0, 1, 2}));
            ++toNorth;
        } else {
            EXPECT_EQ(std::vector<int>(onSouth.end() - 2, onSouth.end()), (std::vector<int>{0, 1}));
            ++toSouth;
        }
        // Nothing of the way still listens to a visitor that left it: only its animation does.
        EXPECT_EQ(visitors[i]->Movement()->Stopped.Count(), 2u) << "the animation and the test's own stop record";
    }
    // If both ways are equally likely, twelve visitors all take the same one in 2 of 4096 draws,
    // so both counters are expected above zero.
    EXPECT_GT(toNorth, 0);
    EXPECT_GT(toSouth, 0);
    EXPECT_GE(Pool().FreeCount("walker"), 1);
}

TEST_F(WayGraphTest, AJunctionWithOneOutWayAlwaysUsesIt) {
    auto* in = MakeWay<StandartWay>("In", Points("I", {{0, 0, 0}, {2, 0, 0}}));
    const std::vector<Transform*> outPoints = Points("O", {{4, 0, 2}, {4, 0, 6}});
    auto* out = MakeWay<StandartWay>("Out", outPoints);
    Make<RandomWaySelector>("Junction", [&](RandomWaySelector& s) {
        s.SetInWay(in);
        s.SetOutWays({out});
    });
    int released = 0;
    Engine::ScopedConnection<Visitor*> left(out->VisitorLeft(), [&](Visitor*) { ++released; });
    for (int i = 0; i < 4; ++i) {
        Visitor* visitor = MakeVisitor({0, 0, -1});
        in->AddVisitor(visitor, nullptr);
    }
    StepFrames(60 * 12);
    EXPECT_EQ(released, 4);
}

TEST_F(WayGraphTest, AGroupSendsEachVisitorAlongARandomMemberAndPassesOnItsRelease) {
    auto* a = MakeWay<StandartWay>("A", Points("A", {{0, 0, 0}, {0, 0, 3}}));
    auto* b = MakeWay<StandartWay>("B", Points("B", {{2, 0, 0}, {2, 0, 3}}));
    auto* group = Make<WayGroup>("Group", [&](WayGroup& g) { g.SetWays({a, b}); });
    std::set<float> ends;
    int released = 0;
    Engine::ScopedConnection<Visitor*> left(group->VisitorLeft(), [&](Visitor* v) {
        ++released;
        // Rounding maps an arrival slightly off the end point onto 0 or 2. A result of -0 makes no
        // extra entry, since it compares equal to 0 in the set.
        ends.insert(std::round(v->transform().Position().x));
    });
    for (int i = 0; i < 10; ++i) group->AddVisitor(MakeVisitor({1, 0, -2}), nullptr);
    StepFrames(60 * 8);
    EXPECT_EQ(released, 10);
    EXPECT_EQ(ends, (std::set<float>{0.0f, 2.0f}));

    // A group has no path or points of its own.
    Visitor* visitor = MakeVisitor({0, 0, 0});
    EXPECT_THROW(group->AddVisitor(visitor, Engine::NavMeshPath()), std::logic_error);
    EXPECT_THROW(group->GetPoint(0), std::logic_error);
    EXPECT_THROW(group->GetLastPoint(), std::logic_error);

    auto* random = Make<RandomWayGroup>("Random", [&](RandomWayGroup& g) { g.SetWays({a}); });
    int aReleased = 0;
    // Connected after the ten earlier visitors have left, so it counts this walk alone. With a
    // single member the random choice has one possible result.
    Engine::ScopedConnection<Visitor*> aLeft(a->VisitorLeft(), [&](Visitor*) { ++aReleased; });
    random->AddVisitor(visitor);
    StepFrames(60 * 5);
    EXPECT_EQ(aReleased, 1);
}

TEST_F(WayGraphTest, AKeptPathThatDoesNotArriveIsKeptAndReportedWhenItIsMade) {
    // Two floors with a gap between them: the way's second point cannot be reached from its first.
    navigation.Build({Engine::NavFloorShape{{-10, 0, 0}, {20, 20}, 0}, Engine::NavFloorShape{{15, 0, 0}, {6, 6}, 0}},
                     {});
    std::vector<std::string> warnings;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    auto* way = MakeWay<CachedStandartWay>("Broken", Points("P", {{-10, 0, 0}, {15, 0, 0}, {16, 0, 1}}));
    StepFrames(1);
    // Taken off before the first ASSERT, which may return early: the sink refers to the local
    // vector and must not outlive it.
    Engine::Log::SetSink({});
    ASSERT_EQ(way->CashedPaths().size(), 2u);
    // The leg from point 0 to 1 crosses the gap and is partial; the leg from 1 to 2 stays on the
    // second floor and is complete. Both are kept, so an index still matches its leg.
    EXPECT_EQ(way->CashedPaths()[0].status(), Engine::NavMeshPathStatus::PathPartial);
    EXPECT_EQ(way->CashedPaths()[1].status(), Engine::NavMeshPathStatus::PathComplete);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Broken"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("partial"), std::string::npos) << warnings[0];

    // A visitor sent along it is stuck at the gap, and never reported arrived.
    Visitor* visitor = MakeVisitor({-10, 0, 0});
    Stops stops(visitor);
    int released = 0;
    Engine::ScopedConnection<Visitor*> left(way->VisitorLeft(), [&](Visitor*) { ++released; });
    way->AddVisitor(visitor, nullptr);
    StepFrames(60 * 20);
    // The visitor starts on point 0 and still stops there once. The leg over the gap then raises
    // neither Stopped nor VisitorLeft in 1200 frames.
    EXPECT_EQ(stops.at.size(), 1u) << "only the first point";
    EXPECT_EQ(released, 0);
}

TEST_F(WayGraphTest, AStartPointPlacesARestoredVisitorAndSendsItOnAlongTheNextWay) {
    const std::vector<Transform*> points = Points("P", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    auto* way = MakeWay<StandartWay>("Way", points);
    auto* start = Make<SinglePointWay>("Start", [&](SinglePointWay& s) { s.SetNextWayData({way, points[1]}); });
    // Moved after the component is made but before LoadVisitor, which takes the position as it is
    // at the call.
    start->transform().SetPosition({3, 0, 5});
    start->transform().SetRotation(Engine::Quaternion::Euler({0, 90, 0}));
    Visitor* visitor = MakeVisitor({-20, 0, -20});
    visitor->Movement()->Agent()->SetEnabled(false);
    Stops stops(visitor);
    start->LoadVisitor(visitor);
    // Checked before a frame is stepped: the visitor is put on the start point, not walked there
    // from (-20, -20).
    EXPECT_NEAR(visitor->transform().Position().x, 3, 1e-4f);
    EXPECT_NEAR(visitor->transform().Position().z, 5, 1e-4f);
    EXPECT_TRUE(visitor->Movement()->Agent()->Enabled());
    StepFrames(60 * 8);
    // Two entries and no -1: being placed on the start point does not count as a stop.
    EXPECT_EQ(stops.On(points), (std::vector<int>{1, 2}));
}

}  // namespace
