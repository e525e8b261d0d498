// Rest places and seats: the timed rest within its range, opening with the improvable object, take-outs on the
// way and seated, endless rests, and a seat that refuses when its entry spot does and hears only its own visitor.
#include "Game/Interaction/Rest/RestPlace.h"

#include <gtest/gtest.h>

#include <memory>

#include "Game/Improved/ImprovedState.h"
#include "Game/Interaction/Gathering/GatheringPoint.h"
#include "Game/Interaction/Rest/RestPoint.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/System/Random.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Common::InteractionPoint;
using Game::Interaction::Gathering::GatheringPoint;
using Game::Interaction::Rest::RestPlace;
using Game::Interaction::Rest::RestPoint;
using Game::Visitors::Common::Visitor;

// Follows visitors from the entry spot of a seat to the seat itself and out to its exit point.
// Seat builds the three points and Place gathers seats under an improvable object whose state
// gives the rest time. A visitor walks to the entry, is put on the seat when the entry releases
// it, and ends on the exit point after its time or when taken out. Tests read the entry's
// VisitorLeft as the start of a rest and the place's VisitorLeft as its end, which a take-out must
// not raise.
class RestPlaceTest : public PlaceWorldTest {
protected:
    // Without an entry the seat gets its own; passing one lets several seats share it. The points
    // are at least 0.8 m apart on the floor plane, so the 0.01 m checks can tell entry, seat and
    // exit from one another.
    RestPoint* Seat(const std::string& name, float x, bool endless = false, GatheringPoint* entry = nullptr) {
        if (!entry) entry = Make<GatheringPoint>(name + "Entry", {x, 0, 1}, {}, 180);
        Engine::Transform* seat = MakePoint(name + "Seat", {x, 0.4f, 2});
        Engine::Transform* exit = MakePoint(name + "Exit", {x + 0.8f, 0, 1});
        return Make<RestPoint>(name, {x, 0, 2}, [&](RestPoint& p) {
            p.SetInputPoint(entry);
            p.SetRestPoint(seat);
            p.SetOutputPoint(exit);
            p.SetIsInfiniteTime(endless);
        });
    }
    // The parameter hides the member of the same name, so a test can pass a closed object. Init
    // runs after the place is awake and has its seats.
    RestPlace* Place(std::vector<InteractionPoint*> seats, Game::Improved::ImprovedState& state) {
        auto* place = Make<RestPlace>("Bench", {0, 0, 2}, [&](RestPlace& p) {
            p.SetId(state.Id());
            p.SetInteractionPoints(std::move(seats));
        });
        place->Init(state);
        return place;
    }
    // The navigation agent is off while a visitor sits and on again once it stands on the exit.
    static bool AgentOn(Visitor* v) { return v->Movement()->Agent()->Enabled(); }

    // Level 1 means open, and rests last 10 s times a factor from 0.9 to 1.1.
    std::unique_ptr<Game::Improved::ImprovedState> state = MakeImprovedState(7, 1, 10.0);
};

class RestDurationTest : public RestPlaceTest, public ::testing::WithParamInterface<float> {};

TEST_P(RestDurationTest, ARestLastsTheInteractionTimeTimesTheDrawnFactor) {
    RestPoint* seat = Seat("Seat", 3);
    RestPlace* place = Place({seat}, *state);
    Visitor* visitor = MakeVisitor({-2, 0, 0});
    auto random = std::make_shared<Engine::ScriptedRandom>(5);
    random->PushFloat(GetParam());
    // Set after everything is built, so the pushed factor is still unused when the rest time is
    // drawn.
    Engine::Random::SetCurrent(random);

    Engine::Instant seatedAt{};
    bool seated = false;
    seat->InputPoint()->VisitorLeft().Add([&](Visitor*) {
        seated = true;
        seatedAt = clock->NowUtc();
    });
    Visitor* left = nullptr;
    Engine::Vector3 leftFrom;
    bool busyOnLeave = false;
    place->VisitorLeft().Add([&](Visitor* v) {
        left = v;
        // Read in the handler to show that the visitor already stands on the exit when the event
        // is raised.
        leftFrom = v->transform().Position();
        busyOnLeave = seat->IsBusy();
    });

    ASSERT_TRUE(place->TryAddVisitor(visitor));
    ASSERT_GE(StepUntil([&] { return seated; }, 900), 0);
    EXPECT_TRUE(Near(visitor->transform().Position(), seat->Seat()->Position(), 0.01f));
    EXPECT_FALSE(AgentOn(visitor));
    ASSERT_GE(StepUntil([&] { return left != nullptr; }, 60 * 15), 0);

    const double rested = Engine::WallClock::Seconds(clock->NowUtc() - seatedAt);
    // Game time is counted in heartbeats, so a visit may end up to one heartbeat either side of its length.
    EXPECT_GE(rested, 10.0 * GetParam() - kHeartbeat - 1e-6);
    // A factor of 1.1 allows 10.95 s to 11.07 s: one heartbeat each way, plus 0.02 s for the frame
    // on which the release is seen.
    EXPECT_LT(rested, 10.0 * GetParam() + kHeartbeat + 0.02);
    EXPECT_EQ(left, visitor);
    EXPECT_TRUE(Near(leftFrom, seat->OutputPoint()->Position(), 0.01f));
    EXPECT_TRUE(AgentOn(visitor));
    EXPECT_TRUE(busyOnLeave);
    EXPECT_FALSE(seat->IsBusy());
}

INSTANTIATE_TEST_SUITE_P(Factors, RestDurationTest, ::testing::Values(0.9f, 1.0f, 1.1f));

TEST_F(RestPlaceTest, SeededRestsStayWithinTheirRange) {
    // Two seats: a visitor that leaves one is offered straight back and takes the other.
    RestPoint* left = Seat("Left", 3);
    RestPoint* right = Seat("Right", 4.5f);
    RestPlace* place = Place({left, right}, *state);
    Visitor* visitor = MakeVisitor({3, 0, 1});
    Engine::Instant seatedAt{};
    // One shared start time is enough because a single visitor uses both seats in turn.
    for (RestPoint* seat : {left, right})
        seat->InputPoint()->VisitorLeft().Add([&](Visitor*) { seatedAt = clock->NowUtc(); });
    std::vector<double> rests;
    place->VisitorLeft().Add([&](Visitor* v) {
        rests.push_back(Engine::WallClock::Seconds(clock->NowUtc() - seatedAt));
        // The seat being left is still busy during this handler, so the place can accept the
        // visitor only on the other seat. The rest is measured first, before a new one can begin.
        EXPECT_TRUE(place->TryAddVisitor(v));
    });
    place->TryAddVisitor(visitor);
    // Six rests take at most 66 s, which leaves 24 s of the 90 s for the walks between seats.
    ASSERT_GE(StepUntil([&] { return rests.size() == 6; }, 60 * 90), 0);
    for (double r : rests) {
        EXPECT_GE(r, 9.0 - kHeartbeat - 1e-6);
        EXPECT_LT(r, 11.0 + kHeartbeat + 0.02);
    }
}

TEST_F(RestPlaceTest, AClosedObjectRefusesUntilItOpensForGood) {
    // Level 0 keeps the object closed, and both ways in are refused although the seat is free.
    auto closed = MakeImprovedState(8, 0, 10.0);
    RestPlace* place = Place({Seat("Seat", 3)}, *closed);
    Visitor* visitor = MakeVisitor({0, 0, 0});
    EXPECT_FALSE(place->IsOpen());
    EXPECT_FALSE(place->TryAddVisitor(visitor));
    EXPECT_FALSE(place->TryLoadVisitor(visitor));

    // Raising the level opens the existing place without a second Init.
    closed->Upgradable().SetLevel(1);
    EXPECT_TRUE(place->IsOpen());
    EXPECT_TRUE(place->TryAddVisitor(visitor));
    EXPECT_TRUE(place->IsBusy());
}

TEST_F(RestPlaceTest, TakenOutOnTheWayItStopsWhereItIsAndNothingFollows) {
    RestPoint* seat = Seat("Seat", 6);
    RestPlace* place = Place({seat}, *state);
    int left = 0;
    place->VisitorLeft().Add([&](Visitor*) { ++left; });
    Visitor* visitor = MakeVisitor({-8, 0, 0});
    place->TryAddVisitor(visitor);
    // Twenty frames are a third of a second, far too short for the 14 m to the entry.
    StepFrames(20);

    Visitor* taken = nullptr;
    EXPECT_TRUE(place->TryGetVisitor(taken));
    EXPECT_EQ(taken, visitor);
    EXPECT_FALSE(seat->IsBusy());
    // The entry spot was reserved for the walk, so the take-out has to free it together with the
    // seat, or later visitors would be refused.
    EXPECT_FALSE(seat->InputPoint()->IsBusy());
    const Engine::Vector3 where = visitor->transform().Position();
    Wait(15.0);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(Near(visitor->transform().Position(), where, 0.01f));
}

TEST_F(RestPlaceTest, TakenOutSeatedItStandsOnTheExitSpotWithNoRelease) {
    RestPoint* seat = Seat("Seat", 3);
    RestPlace* place = Place({seat}, *state);
    int left = 0;
    place->VisitorLeft().Add([&](Visitor*) { ++left; });
    Visitor* visitor = MakeVisitor({0, 0, 0});
    // Seated without a walk, so the rest is 2 s old at the take-out, well short of its 9 s
    // minimum.
    ASSERT_TRUE(place->TryLoadVisitor(visitor));
    EXPECT_TRUE(Near(visitor->transform().Position(), seat->Seat()->Position(), 0.01f));
    Wait(2.0);

    Visitor* taken = nullptr;
    EXPECT_TRUE(place->TryGetVisitor(taken));
    EXPECT_EQ(taken, visitor);
    // The move to the exit happens within the take-out call, as no frame runs before this check.
    EXPECT_TRUE(Near(visitor->transform().Position(), seat->OutputPoint()->Position(), 0.01f));
    EXPECT_TRUE(AgentOn(visitor));
    EXPECT_FALSE(seat->Timer()->IsActive());
    // Longer than the 11 s maximum rest, so a timer left running would raise a release here.
    Wait(15.0);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(place->TryGetVisitor(taken));
    EXPECT_EQ(taken, nullptr);
}

TEST_F(RestPlaceTest, AnEndlessRestLastsUntilTakenOut) {
    RestPoint* seat = Seat("Bed", 3, true);
    RestPlace* place = Place({seat}, *state);
    int left = 0;
    place->VisitorLeft().Add([&](Visitor*) { ++left; });
    Visitor* visitor = MakeVisitor({0, 0, 0});
    place->TryAddVisitor(visitor);
    // More than three times the longest timed rest, which rules out a rest that merely runs late.
    Wait(40.0);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(seat->IsBusy());
    EXPECT_TRUE(Near(visitor->transform().Position(), seat->Seat()->Position(), 0.01f));
    Visitor* taken = nullptr;
    EXPECT_TRUE(place->TryGetVisitor(taken));
    EXPECT_TRUE(Near(taken->transform().Position(), seat->OutputPoint()->Position(), 0.01f));
}

TEST_F(RestPlaceTest, ASeatWhoseEntrySpotIsTakenRefusesAndAnotherSeatTakesTheVisitor) {
    auto* sharedEntry = Make<GatheringPoint>("SharedEntry", {3, 0, 1});
    RestPoint* first = Seat("First", 3, false, sharedEntry);
    RestPoint* second = Seat("Second", 4, false, sharedEntry);
    RestPoint* own = Seat("Own", 6);
    first->Init(state->InteractTime());
    Visitor* walking = MakeVisitor({-6, 0, 0});
    // The walker now holds the shared entry, though the second seat itself is still free.
    ASSERT_TRUE(first->TryAddVisitor(walking));

    Visitor* refused = MakeVisitor({-6, 0, 2});
    EXPECT_FALSE(second->TryAddVisitor(refused));
    EXPECT_FALSE(second->IsBusy());
    // A refusal must leave no trace: a seat that kept the visitor or stayed busy would block later
    // ones.
    EXPECT_EQ(second->Visitor(), nullptr);

    // The refusing seat is listed first, so the place has to go on to the next seat when one says
    // no.
    RestPlace* place = Place({second, own}, *state);
    EXPECT_TRUE(place->TryAddVisitor(refused));
    EXPECT_EQ(own->Visitor(), refused);
}

TEST_F(RestPlaceTest, ASharedEntrySpotSeatsOnlyTheVisitorOfTheSeatItWalkedFor) {
    auto* sharedEntry = Make<GatheringPoint>("SharedEntry", {3, 0, 1});
    // Both seats are endless, so no timed release can move a visitor during the test.
    RestPoint* first = Seat("First", 3, true, sharedEntry);
    RestPoint* second = Seat("Second", 4, true, sharedEntry);
    first->Init(state->InteractTime());
    second->Init(state->InteractTime());
    Visitor* seated = MakeVisitor({-3, 0, 0});
    ASSERT_TRUE(first->TryAddVisitor(seated));
    // The entry becomes free when its visitor is seated, which lets the second walk begin.
    ASSERT_GE(StepUntil([&] { return !sharedEntry->IsBusy(); }, 900), 0);

    Visitor* walker = MakeVisitor({-3, 0, 3});
    ASSERT_TRUE(second->TryAddVisitor(walker));
    // Both seats share this entry, so its second release concerns only the second seat. If the
    // first seat reacted too, the walker could end up there or replace its visitor.
    ASSERT_GE(StepUntil([&] { return !sharedEntry->IsBusy(); }, 900), 0);
    EXPECT_TRUE(Near(seated->transform().Position(), first->Seat()->Position(), 0.01f));
    EXPECT_TRUE(Near(walker->transform().Position(), second->Seat()->Position(), 0.01f));
    EXPECT_EQ(first->Visitor(), seated);
}

}  // namespace
}  // namespace PlaceTests
