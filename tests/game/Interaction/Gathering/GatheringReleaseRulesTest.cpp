// When each kind of gathering place lets a visitor go: the circle's distance, the square's strict inside, the empty
// place at once; the square and empty kinds release from inside TryAddVisitor.
#include <gtest/gtest.h>

#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Interaction/Gathering/Common/EmptyGatheringPlace.h"
#include "Game/Interaction/Gathering/SquareGatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::CircleGatheringPlace;
using Game::Interaction::Gathering::SquareGatheringPlace;
using Game::Interaction::Gathering::Common::EmptyGatheringPlace;
using Game::Interaction::Gathering::Common::GatheringPlace;
using Game::Visitors::Common::Visitor;

// Shared recorder for the release tests. Call Watch() before adding anyone, and add through Add(),
// since the adding flag is what tells a release during the call from a later one.
class GatheringReleaseRulesTest : public PlaceWorldTest {
protected:
    // Counts releases and count changes of a place, and whether each release came while TryAddVisitor ran.
    void Watch(GatheringPlace& place) {
        place.VisitorLeft().Add([this, &place](Visitor* v) {
            released.push_back(v);
            releasedInsideAdd.push_back(adding);
            // Keeps only the latest release's count, read inside the handler, so it shows whether
            // the place had already let the visitor go when it announced it.
            countOnRelease = place.VisitorCount();
        });
        place.VisitorCountValueChanged().Add([this] { ++countChanges; });
    }
    bool Add(GatheringPlace& place, Visitor* v) {
        // Raised just around the call: a handler that runs inside TryAddVisitor sees true, one
        // that runs on a later heartbeat sees false.
        adding = true;
        const bool taken = place.TryAddVisitor(v);
        adding = false;
        return taken;
    }

    std::vector<Visitor*> released;
    std::vector<bool> releasedInsideAdd;
    // Stays -1 until a release is heard, so it cannot be mistaken for a count of 0.
    int countOnRelease = -1;
    int countChanges = 0;
    bool adding = false;
};

struct CircleCase {
    float distance;
    bool releasedAtTick;
};

// Takes the recorder from the fixture and the distance from the parameter; each case gets a fresh
// world.
class CircleReleaseTest : public GatheringReleaseRulesTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleReleaseTest, ReleasesOnlyStrictlyWithinTheDistance) {
    Engine::Transform* target = MakePoint("Target", {0, 0, 0});
    auto* place =
        Make<CircleGatheringPlace>("Circle", {0, 0, 0}, [&](CircleGatheringPlace& p) { p.SetTargetPoint(target); });
    // The cases are built around this default, so a changed default stops the test here instead of
    // failing the cases in a confusing way.
    ASSERT_EQ(place->TargetDistance(), 5.0f);
    Watch(*place);
    Visitor* visitor = MakeVisitor({GetParam().distance, 0, 0});
    EXPECT_TRUE(Add(*place, visitor));
    // Accepted and counted even when already within the distance: the circle does not look during
    // the offer, only on the heartbeat.
    EXPECT_EQ(place->VisitorCount(), 1);

    // The heartbeat looks before the visitor has taken a step.
    ticker->OnTick();
    EXPECT_EQ(released.size(), GetParam().releasedAtTick ? 1u : 0u);
    if (GetParam().releasedAtTick) {
        EXPECT_EQ(released[0], visitor);
        EXPECT_FALSE(releasedInsideAdd[0]);
        EXPECT_EQ(countOnRelease, 0);
    }
}

// With the distance at 5, a visitor at 4.9 is released and one at exactly 5.0 is not, so the
// comparison is strict.
INSTANTIATE_TEST_SUITE_P(Distances, CircleReleaseTest,
                         ::testing::Values(CircleCase{4.9f, true}, CircleCase{5.0f, false}, CircleCase{7.0f, false}));

TEST_F(GatheringReleaseRulesTest, CircleReleasesEveryVisitorOnceItComesWithinTheDistance) {
    Engine::Transform* target = MakePoint("Target", {0, 0, 0});
    auto* place = Make<CircleGatheringPlace>("Circle", {0, 0, 0}, [&](CircleGatheringPlace& p) {
        p.SetTargetPoint(target);
        p.SetTargetDistance(3.0f);
    });
    Watch(*place);
    Visitor* a = MakeVisitor({12, 0, 0});
    // Far enough behind that it arrives second whatever speeds the two drew.
    Visitor* b = MakeVisitor({-25, 0, 0});
    Add(*place, a);
    Add(*place, b);
    float distanceAtRelease = -1;
    // A second listener beside the one from Watch(). It measures at the moment of release, because
    // the position may have changed by the time StepUntil returns.
    place->VisitorLeft().Add([&](Visitor* v) {
        if (v == a) distanceAtRelease = Engine::Vector3::Distance(v->transform().Position(), target->Position());
    });
    ASSERT_GE(StepUntil([&] { return released.size() == 2; }, 1200), 0);
    EXPECT_EQ(released, (std::vector<Visitor*>{a, b}));
    // Released at the first heartbeat inside the circle, well before reaching the target.
    EXPECT_LT(distanceAtRelease, 3.0f);
    // The lower bound shows the visitor was let go near the rim: less than one unit was covered
    // between crossing 3 and the heartbeat that noticed it.
    EXPECT_GT(distanceAtRelease, 2.0f);
    EXPECT_EQ(place->VisitorCount(), 0);
}

struct SquareCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    Engine::Vector3 start;
    bool inside;
};

class SquareOfferTest : public GatheringReleaseRulesTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SquareOfferTest, ReleasesAtOnceOnlyWhenStrictlyInside) {
    // Lies well outside the square, so a visitor that was given this destination would visibly
    // leave its start.
    Engine::Transform* target = MakePoint("Target", {10, 0, 10});
    // The corners span -2 to 2 on both x and z.
    Engine::Transform* topLeft = MakePoint("TopLeft", {-2, 0, 2});
    Engine::Transform* bottomRight = MakePoint("BottomRight", {2, 0, -2});
    auto* place = Make<SquareGatheringPlace>("Square", {0, 0, 0}, [&](SquareGatheringPlace& p) {
        p.SetTargetPoint(target);
        p.SetTopLeftPoint(topLeft);
        p.SetBottomRightPoint(bottomRight);
    });
    Watch(*place);
    Visitor* visitor = MakeVisitor(GetParam().start);

    EXPECT_TRUE(Add(*place, visitor));
    if (GetParam().inside) {
        ASSERT_EQ(released.size(), 1u);
        // Unlike the circle, the square looks during the offer, so the caller's release handler
        // runs before TryAddVisitor returns.
        EXPECT_TRUE(releasedInsideAdd[0]);
        EXPECT_EQ(countOnRelease, 0);
        EXPECT_EQ(place->VisitorCount(), 0);
        // The count ends at 0, where it began, yet one change is raised. A listener must not take
        // a raise to mean a different number.
        EXPECT_EQ(countChanges, 1);
        // Given no destination: it stays where it is.
        Wait(1.0);
        EXPECT_TRUE(Near(visitor->transform().Position(), GetParam().start, 0.01f));
    } else {
        EXPECT_TRUE(released.empty());
        // A visitor that is not inside is kept and counted, to be looked at again on later
        // heartbeats.
        EXPECT_EQ(place->VisitorCount(), 1);
    }
}

// Both edge cases have one coordinate exactly on the border, x at 2 or z at -2, and count as
// outside.
INSTANTIATE_TEST_SUITE_P(Offers, SquareOfferTest,
                         ::testing::Values(SquareCase{"Inside", {1, 0, -1}, true},
                                           SquareCase{"OnTheXEdge", {2, 0, 0}, false},
                                           SquareCase{"OnTheZEdge", {0, 0, -2}, false},
                                           SquareCase{"Outside", {-6, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk from x -10 to the target at x 10 crosses the whole square, so the release has to come
// on the way and not on arrival.
TEST_F(GatheringReleaseRulesTest, SquareReleasesAWalkerAtTheFirstHeartbeatInside) {
    Engine::Transform* target = MakePoint("Target", {10, 0, 0});
    Engine::Transform* topLeft = MakePoint("TopLeft", {-2, 0, 2});
    Engine::Transform* bottomRight = MakePoint("BottomRight", {2, 0, -2});
    auto* place = Make<SquareGatheringPlace>("Square", {0, 0, 0}, [&](SquareGatheringPlace& p) {
        p.SetTargetPoint(target);
        p.SetTopLeftPoint(topLeft);
        p.SetBottomRightPoint(bottomRight);
    });
    Watch(*place);
    Visitor* visitor = MakeVisitor({-10, 0, 0});
    Add(*place, visitor);
    ASSERT_GE(StepUntil([&] { return !released.empty(); }, 900), 0);
    EXPECT_FALSE(releasedInsideAdd[0]);
    // Stepping stops once the release is seen, so this position is still close to where the
    // visitor was let go.
    EXPECT_TRUE(place->IsInside(visitor->transform().Position()));
}

TEST_F(GatheringReleaseRulesTest, EmptyPlaceReleasesAtOnceAndNeverCounts) {
    auto* place = Make<EmptyGatheringPlace>("Nowhere", {0, 0, 0});
    Watch(*place);
    Visitor* visitor = MakeVisitor({3, 0, 3});
    EXPECT_TRUE(Add(*place, visitor));
    ASSERT_EQ(released, (std::vector<Visitor*>{visitor}));
    EXPECT_TRUE(releasedInsideAdd[0]);
    EXPECT_EQ(place->VisitorCount(), 0);
    // The square raises one change for an immediate release; this place never takes the visitor
    // into its count, so it raises none.
    EXPECT_EQ(countChanges, 0);
    // Filled beforehand, so the null check shows that the failed take-out clears the argument.
    Visitor* out = visitor;
    EXPECT_FALSE(place->TryGetVisitor(out));
    EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace PlaceTests
