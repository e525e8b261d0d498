// Inspection places: visits within their range, turning spots, the long inspection's several spots in a row, and
// the take-out that is refused.
#include "Game/Interaction/Inspection/InspectionPlace.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "Game/Improved/ImprovedState.h"
#include "Game/Interaction/Inspection/InspectionPoint.h"
#include "Game/Interaction/Inspection/LongInspectionPlace.h"
#include "Game/Interaction/Inspection/RotateInspectionPoint.h"
#include "Game/Interaction/VisitorTakeOut.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/System/Random.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::VisitorTakeOut;
using Game::Interaction::Common::InteractionPoint;
using Game::Interaction::Inspection::InspectionPlace;
using Game::Interaction::Inspection::InspectionPoint;
using Game::Interaction::Inspection::LongInspectionPlace;
using Game::Interaction::Inspection::RotateInspectionPoint;
using Game::Visitors::Common::Visitor;

// Puts visitors on inspection spots and checks how long they stay, when the spots become free and
// which requests are refused. MakePlace wires spots into a place and then hands it the improvable
// object's state, which supplies the interaction time. From there a visitor walks or is loaded
// onto a spot, a timer runs, and the place raises VisitorLeft. The derived fixtures add a scripted
// duration factor and a place that sends its visitors on to further spots.
class InspectionPlaceTest : public PlaceWorldTest {
protected:
    // The id is set before the object wakes, and Init follows once it is awake. The spots are
    // moved out inside the setup, which is fine because Make runs it once. The optional setup
    // comes last, so it can override the earlier fields.
    template <class Place = InspectionPlace>
    Place* MakePlace(std::vector<InteractionPoint*> spots, Game::Improved::ImprovedState& s,
                     const std::function<void(Place&)>& setup = {}) {
        auto* place = Make<Place>("Shelf", {0, 0, 4}, [&](Place& p) {
            p.SetId(s.Id());
            p.SetInteractionPoints(std::move(spots));
            if (setup) setup(p);
        });
        place->Init(s);
        return place;
    }

    // Level 1 makes the object open, and the interaction time is 10 s. Drawn factors from 0.9 to
    // 1.1 give visits of 9 to 11 s.
    std::unique_ptr<Game::Improved::ImprovedState> state = MakeImprovedState(3, 1, 10.0);
};

// The float parameter is the factor that the scripted random source will hand out.
class InspectionDurationTest : public InspectionPlaceTest, public ::testing::WithParamInterface<float> {};

TEST_P(InspectionDurationTest, AVisitLastsTheInteractionTimeTimesTheDrawnFactor) {
    auto* spot = Make<InspectionPoint>("Spot", {4, 0, 4});
    InspectionPlace* place = MakePlace({spot}, *state);
    Visitor* visitor = MakeVisitor({0, 0, 0});
    auto random = std::make_shared<Engine::ScriptedRandom>(3);
    random->PushFloat(GetParam());
    // Installed only after the spot, place and visitor exist, so nothing drawn while building them
    // can use up the pushed factor.
    Engine::Random::SetCurrent(random);
    Engine::Instant arrivedAt{};
    bool arrived = false;
    // The visit is measured from the moment the visitor stops walking, so the length of the walk
    // does not matter.
    visitor->Movement()->Stopped.Add([&](Visitor*) {
        arrived = true;
        arrivedAt = clock->NowUtc();
    });
    Visitor* left = nullptr;
    bool busyOnLeave = false;
    place->VisitorLeft().Add([&](Visitor* v) {
        left = v;
        // The spot is still busy while leave handlers run and is freed afterwards. A handler that
        // offers the visitor back at once cannot get the same spot.
        busyOnLeave = spot->IsBusy();
    });

    ASSERT_TRUE(place->TryAddVisitor(visitor));
    ASSERT_GE(StepUntil([&] { return arrived; }, 600), 0);
    ASSERT_GE(StepUntil([&] { return left != nullptr; }, 60 * 15), 0);
    const double visit = Engine::WallClock::Seconds(clock->NowUtc() - arrivedAt);
    // Game time is counted in heartbeats, so a visit may end up to one heartbeat either side of its length.
    EXPECT_GE(visit, 10.0 * GetParam() - kHeartbeat - 1e-6);
    // For a factor of 0.9 the visit must last from 8.95 s to 9.07 s. The extra 0.02 s is slightly
    // more than one frame at 60 frames a second, since the release is only seen on a frame.
    EXPECT_LT(visit, 10.0 * GetParam() + kHeartbeat + 0.02);
    EXPECT_TRUE(busyOnLeave);
    EXPECT_FALSE(spot->IsBusy());
    // Released where it stands.
    EXPECT_TRUE(Near(visitor->transform().Position(), spot->transform().Position(), 0.2f));
}

INSTANTIATE_TEST_SUITE_P(Factors, InspectionDurationTest, ::testing::Values(0.9f, 1.1f));

TEST_F(InspectionPlaceTest, OffersTheSpotsInOrderAndRefusesWhenAllAreTaken) {
    auto* a = Make<InspectionPoint>("A", {-2, 0, 4});
    auto* b = Make<InspectionPoint>("B", {2, 0, 4});
    InspectionPlace* place = MakePlace({a, b}, *state);
    Visitor* first = MakeVisitor({0, 0, 0});
    Visitor* second = MakeVisitor({1, 0, 0});
    EXPECT_TRUE(place->TryAddVisitor(first));
    // Loading puts the visitor on the spot without a walk: no frame runs before its position is
    // checked. It takes the next free spot just as adding does.
    EXPECT_TRUE(place->TryLoadVisitor(second));
    EXPECT_EQ(a->Visitor(), first);
    EXPECT_EQ(b->Visitor(), second);
    EXPECT_TRUE(Near(second->transform().Position(), b->transform().Position(), 0.01f));
    EXPECT_TRUE(place->IsBusy());
    EXPECT_FALSE(place->IsAvailablePlace());
    EXPECT_FALSE(place->TryAddVisitor(MakeVisitor({0, 0, 2})));
}

TEST_F(InspectionPlaceTest, ARotatingSpotTurnsBeforeItsTimeStarts) {
    // The empty braces skip the setup so that the yaw of 90 degrees can be passed.
    auto* spot = Make<RotateInspectionPoint>("Screen", {4, 0, 4}, {}, 90);
    InspectionPlace* place = MakePlace({spot}, *state);
    Visitor* visitor = MakeVisitor({0, 0, 0});
    bool left = false;
    place->VisitorLeft().Add([&](Visitor*) { left = true; });
    place->TryAddVisitor(visitor);
    // An active timer marks the start of the visit, so the visitor must already face the spot's
    // way on this frame.
    ASSERT_GE(StepUntil([&] { return spot->Timer()->IsActive(); }, 600), 0);
    EXPECT_LT(AngleBetween(visitor->transform().Rotation(), spot->transform().Rotation()), 1.0f);
    // The lower bound is on the number of frames: 9 * 60 is 9 s at 60 frames a second, the
    // shortest visit of 10 s times 0.9. A timer started before the turn would end sooner.
    ASSERT_GE(StepUntil([&] { return left; }, 60 * 15), 9 * 60);
}

TEST_F(InspectionPlaceTest, GivingAVisitorBackIsRefusedAndKnownToBeUnsupported) {
    auto* spot = Make<InspectionPoint>("Spot", {4, 0, 4});
    InspectionPlace* place = MakePlace({spot}, *state);
    // With a visitor present, the exceptions below cannot be put down to an empty place.
    place->TryAddVisitor(MakeVisitor({0, 0, 0}));
    Visitor* out = nullptr;
    EXPECT_THROW(place->TryGetVisitor(out), std::logic_error);
    EXPECT_THROW(spot->TryGetVisitor(out), std::logic_error);
    // Despite its name, TryGetVisitor throws here instead of returning false, so callers that
    // handle mixed places need this check first.
    EXPECT_FALSE(VisitorTakeOut::IsSupported(*place));
    EXPECT_FALSE(VisitorTakeOut::IsSupported(*spot));
}

// Two spots and a target of three visits force a visitor to return to a spot it has already used.
// The listeners set up here record the visits and releases that the tests compare.
class LongInspectionTest : public InspectionPlaceTest {
protected:
    LongInspectionTest() {
        a = Make<InspectionPoint>("A", {-3, 0, 4});
        b = Make<InspectionPoint>("B", {3, 0, 4});
        // Short visits: the interaction time of this object is 1 s.
        shortState = MakeImprovedState(4, 1, 1.0);
        place = MakePlace<LongInspectionPlace>({a, b}, *shortState, [](LongInspectionPlace& p) {
            // Equal ends of the range fix the target at three visits, with nothing left to chance.
            p.SetCountPlacesToVisit({3, 3});
        });
        // A spot turning busy counts as one visit; turning free is ignored.
        for (InspectionPoint* p : {a, b})
            p->BusyChanged().Add([this, p](bool busy) {
                if (busy) visits.push_back(p);
            });
        place->VisitorLeft().Add([this](Visitor* v) {
            left.push_back(v);
            visitsOnLeave.push_back(visits.size());
        });
    }

    InspectionPoint* a = nullptr;
    InspectionPoint* b = nullptr;
    // Separate from the inherited 10 s state. It is a member so that it outlives the constructor,
    // where the place is initialised with it.
    std::unique_ptr<Game::Improved::ImprovedState> shortState;
    LongInspectionPlace* place = nullptr;
    std::vector<InspectionPoint*> visits;
    std::vector<Visitor*> left;
    // Runs parallel to left: entry i is the number of visits begun by all visitors when left[i]
    // was released.
    std::vector<std::size_t> visitsOnLeave;
};

TEST_F(LongInspectionTest, AVisitorAlternatesBetweenFreeSpotsAndLeavesAfterItsTarget) {
    Visitor* visitor = MakeVisitor({0, 0, 0});
    ASSERT_TRUE(place->TryAddVisitor(visitor));
    ASSERT_GE(StepUntil([&] { return !left.empty(); }, 60 * 30), 0);
    EXPECT_EQ(left, (std::vector<Visitor*>{visitor}));
    ASSERT_EQ(visits.size(), 3u);
    // With two spots, three visits that never repeat the previous spot must go A, B, A or B, A, B.
    EXPECT_NE(visits[0], visits[1]);
    EXPECT_NE(visits[1], visits[2]);
    EXPECT_FALSE(a->IsBusy() || b->IsBusy());
}

TEST_F(LongInspectionTest, AVisitorLeavesEarlyWhenNoOtherSpotIsFree) {
    Visitor* first = MakeVisitor({0, 0, 0});
    Visitor* second = MakeVisitor({0, 0, 1});
    ASSERT_TRUE(place->TryAddVisitor(first));
    ASSERT_TRUE(place->TryAddVisitor(second));
    EXPECT_FALSE(place->TryAddVisitor(MakeVisitor({0, 0, 2})));
    // Both hold a spot: whoever finishes first finds no other spot free and leaves after one visit.
    ASSERT_GE(StepUntil([&] { return !left.empty(); }, 60 * 30), 0);
    // Two visits are the first one of each visitor. A third would mean that somebody had moved on
    // to another spot before the first release.
    EXPECT_EQ(visitsOnLeave[0], 2u);
}

}  // namespace
}  // namespace PlaceTests
