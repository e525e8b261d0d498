// The limited gathering place: release on arrival with the count already lowered, and take-outs last added first.
#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"

#include <gtest/gtest.h>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::Common::LimitedGatheringPlace;
using Game::Visitors::Common::Visitor;

// Sends visitors to a place whose target is 6 m from the origin and checks the order of its
// events. The constructor logs a line at each count change, and tests may add lines of their own
// to the same log, so one list shows how releases and count changes interleave. Tests clear the
// log after their additions when only later changes matter.
class LimitedGatheringPlaceTest : public PlaceWorldTest {
protected:
    LimitedGatheringPlaceTest() {
        target = MakePoint("Target", {6, 0, 0});
        place = Make<LimitedGatheringPlace>("Entrance", {6, 0, 0},
                                            [this](LimitedGatheringPlace& p) { p.SetTargetPoint(target); });
        place->VisitorCountValueChanged().Add([this] { log.Add("count " + std::to_string(place->VisitorCount())); });
    }

    Engine::Transform* target = nullptr;
    LimitedGatheringPlace* place = nullptr;
    EventLog log;
};

TEST_F(LimitedGatheringPlaceTest, ReleasesOnArrivalWithTheCountAlreadyLowered) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    int countSeenOnLeave = -1;
    Visitor* left = nullptr;
    place->VisitorLeft().Add([&](Visitor* v) {
        left = v;
        countSeenOnLeave = place->VisitorCount();
        log.Add("left");
    });

    EXPECT_TRUE(place->TryAddVisitor(visitor));
    EXPECT_EQ(place->VisitorCount(), 1);
    ASSERT_GE(StepUntil([&] { return left != nullptr; }, 600), 0);

    EXPECT_EQ(left, visitor);
    EXPECT_EQ(countSeenOnLeave, 0);
    EXPECT_TRUE(Near(visitor->transform().Position(), target->Position(), 0.2f));
    // The count reads 0 inside the leave handler, yet its change event comes after "left". A count
    // listener therefore hears of the drop later than a leave listener does.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"count 1", "left", "count 0"}));
}

TEST_F(LimitedGatheringPlaceTest, TakesVisitorsOutLastAddedFirstWithNoRelease) {
    Visitor* a = MakeVisitor({0, 0, 1});
    Visitor* b = MakeVisitor({0, 0, 2});
    Visitor* c = MakeVisitor({0, 0, 3});
    for (Visitor* v : {a, b, c}) place->TryAddVisitor(v);
    int releases = 0;
    place->VisitorLeft().Add([&](Visitor*) { ++releases; });
    log.lines.clear();
    // Five frames put the visitors on their way without letting them arrive, so the take-outs
    // below interrupt real walks.
    StepFrames(5);

    std::vector<Visitor*> out;
    // The failed call that ends the loop also sets v to null, which is checked below.
    Visitor* v = nullptr;
    while (place->TryGetVisitor(v)) out.push_back(v);
    EXPECT_EQ(out, (std::vector<Visitor*>{c, b, a}));
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"count 2", "count 1", "count 0"}));

    // Taken out means stopped: nobody walks on or arrives later.
    const Engine::Vector3 where = a->transform().Position();
    Wait(3.0);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(Near(a->transform().Position(), where, 0.01f));
}

TEST_F(LimitedGatheringPlaceTest, GetVisitorsEmptiesThePlaceWithOneCountChange) {
    // Emptying a place that holds nobody returns an empty list and raises no count change.
    EXPECT_TRUE(place->GetVisitors().empty());
    EXPECT_TRUE(log.lines.empty());

    Visitor* a = MakeVisitor({0, 0, 1});
    Visitor* b = MakeVisitor({0, 0, 2});
    place->TryAddVisitor(a);
    place->TryAddVisitor(b);
    log.lines.clear();
    EXPECT_EQ(place->GetVisitors(), (std::vector<Visitor*>{b, a}));
    // Two visitors leave but the count goes from 2 to 0 in one event, unlike repeated
    // TryGetVisitor calls, which would log "count 1" first.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"count 0"}));
}

TEST_F(LimitedGatheringPlaceTest, RecordsAreReusedAcrossVisitorsWithoutStaleArrivals) {
    // The same visitor passes through twice; the record of its first walk must not report a second arrival.
    Visitor* visitor = MakeVisitor({0, 0, 0});
    int releases = 0;
    place->VisitorLeft().Add([&](Visitor*) { ++releases; });
    place->TryAddVisitor(visitor);
    ASSERT_GE(StepUntil([&] { return releases == 1; }, 600), 0);
    // This walk back bypasses the place. If the first walk's record were still listening, the stop
    // at the origin would count as a release.
    visitor->Movement()->Move(Engine::Vector3{0, 0, 0});
    Wait(3.0);
    place->TryAddVisitor(visitor);
    ASSERT_GE(StepUntil([&] { return releases == 2; }, 600), 0);
    // The extra second gives a doubled release time to show up as a third one.
    Wait(1.0);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(place->VisitorCount(), 0);
}

}  // namespace
}  // namespace PlaceTests
