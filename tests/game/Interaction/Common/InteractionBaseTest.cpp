// The interaction base: places open with their improvable object and for good, the capacity of open places, visit
// counts of a place that sends a visitor to several points, the empty place, and a set of points that still
// counts a point as busy while its owner routes the visitor that just left it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Improved/ImprovedState.h"
#include "Game/Interaction/Common/EmptyInteractionPlace.h"
#include "Game/Interaction/Common/InteractionPoint.h"
#include "Game/Interaction/Common/InteractionPointCounter.h"
#include "Game/Interaction/Common/InteractionPoints.h"
#include "Game/Interaction/InteractionPlaceCounter.h"
#include "Game/Interaction/VisitorsInInteractionPlace.h"
#include "game/Support/WorldFixture.h"

namespace {

using Game::Interaction::InteractionPlaceCounter;
using Game::Interaction::VisitorsInInteractionPlace;
using Game::Interaction::Common::EmptyInteractionPlace;
using Game::Interaction::Common::IInteractionPlace;
using Game::Interaction::Common::InteractionPoint;
using Game::Interaction::Common::InteractionPoints;
using Game::Visitors::Common::Visitor;
namespace VC = Game::Visitors::Common;

// Inside a point, Visitor() is the property of the held visitor, so the type is named in full there.

// A point that holds its visitor until the test ends the visit.
class HoldingPoint : public InteractionPoint {
public:
    // Reads the time once and keeps the number, so a test can compare it with what the set handed
    // down. The point opens here and not before, which lets the counter test open its two points
    // at different moments.
    void Init(Kelbo::Common::Values::IValue<double>& time) override {
        initTime = time.Value();
        SetIsOpen(true);
    }
    // Refuses while busy, so a held visitor is never overwritten. The visitor goes in before the
    // flag, so the point already holds its visitor when it turns busy.
    bool TryAddVisitor(VC::Visitor* visitor) override {
        if (IsBusy()) return false;
        SetVisitor(visitor);
        SetIsBusy(true);
        return true;
    }
    bool TryLoadVisitor(VC::Visitor* visitor) override { return TryAddVisitor(visitor); }
    // Hands nothing back, even while a visitor is held, and clears the argument. A visit here ends
    // only through Finish().
    bool TryGetVisitor(VC::Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
    // Ends the visit through the base's OnVisitorLeft, which the tests expect to announce the
    // departure first and free the point afterwards.
    void Finish() { OnVisitorLeft(); }

    // Stays -1 until Init runs, so a set that skipped this point would fail the comparison with
    // 4.0.
    double initTime = -1;
};

class InteractionBaseTest : public TestSupport::WorldTest {
protected:
    // Sets the capacity but leaves Init to the test, which can then add listeners first and pick
    // the state the place opens with.
    EmptyInteractionPlace* Place(int placeCount) {
        auto* place = runtime.CreateObject("Place")->AddComponent<EmptyInteractionPlace>();
        place->SetPlaceCount(placeCount);
        return place;
    }
    HoldingPoint* Point() { return runtime.CreateObject("Point")->AddComponent<HoldingPoint>(); }
};

// Capacities 2 and 1 are open at the start and give 3. Opening the third place adds its 3, and the
// event carries the new total, 6, not the difference.
TEST_F(InteractionBaseTest, ThePlaceCounterSumsThePlacesOfOpenPlacesOnEveryOpening) {
    // The second argument decides the start: with 1 the object is already open, with 0 it stays
    // closed until Upgrade().
    auto open1 = MakeImprovedState(1, 1), open2 = MakeImprovedState(2, 1), closed = MakeImprovedState(3, 0);
    std::vector<IInteractionPlace*> places = {Place(2), Place(1), Place(3)};
    places[0]->Init(*open1);
    places[1]->Init(*open2);
    places[2]->Init(*closed);
    // Built after the places were initialised, so the first sum has to come from their present
    // state and not from openings it heard.
    InteractionPlaceCounter counter(places);
    EXPECT_EQ(counter.Value(), 3);
    std::vector<int> raised;
    counter.ValueChanged().Add([&](int v) { raised.push_back(v); });
    closed->Upgradable().Upgrade();
    EXPECT_EQ(raised, std::vector<int>{6});
    EXPECT_EQ(counter.Value(), 6);
}

TEST_F(InteractionBaseTest, APlaceOnAClosedObjectOpensWhenTheObjectDoesAndNeverAgain) {
    auto state = MakeImprovedState(5, 0);
    EmptyInteractionPlace* place = Place(1);
    std::vector<bool> opened;
    // Listens before Init, so a change raised by Init itself would also land in the list and break
    // the comparison with a single true.
    place->OpenChanged().Add([&](bool open) { opened.push_back(open); });
    place->Init(*state);
    EXPECT_FALSE(place->IsOpen());
    EXPECT_TRUE(place->IsBusy()) << "the empty place is busy from its Init";
    EXPECT_EQ(place->ImprovedState(), state.get());
    state->Upgradable().Upgrade();
    // The second upgrade finds the place open already and must raise nothing.
    state->Upgradable().Upgrade();
    EXPECT_TRUE(place->IsOpen());
    EXPECT_EQ(opened, std::vector<bool>{true});

    Visitor* visitor = MakeVisitor({0, 0, 0});
    // Starts out non-null, so the null check below proves that TryGetVisitor clears it. The place
    // is open by now, so being closed is not what makes it refuse.
    Visitor* out = visitor;
    EXPECT_FALSE(place->TryAddVisitor(visitor));
    EXPECT_FALSE(place->TryLoadVisitor(visitor));
    EXPECT_FALSE(place->TryGetVisitor(out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(InteractionBaseTest, VisitedPlacesCountUpToTheTarget) {
    struct Case {
        int target;
        std::vector<bool> answers;
    };
    // With target 3 the visits answer false, false, true. Target 0 is done on the first visit
    // although the count is then past it, so reaching the target means at least that many, not
    // exactly that many.
    const Case cases[] = {{1, {true}}, {3, {false, false, true}}, {0, {true}}};
    for (const Case& c : cases) {
        Visitor* visitor = MakeVisitor({0, 0, 0});
        VisitorsInInteractionPlace visits;
        visits.Add(visitor, c.target);
        std::vector<bool> answers;
        // The second argument asks for the record to be dropped once the target is reached; the
        // emptiness check after the loop depends on it.
        for (std::size_t i = 0; i < c.answers.size(); ++i) answers.push_back(visits.AddVisitedPlace(visitor, true));
        EXPECT_EQ(answers, c.answers) << "target " << c.target;
        EXPECT_TRUE(visits.Visits().empty()) << "removed on completion, target " << c.target;
    }
    VisitorsInInteractionPlace visits;
    Visitor* stranger = MakeVisitor({0, 0, 0});
    EXPECT_TRUE(visits.AddVisitedPlace(stranger, true)) << "no record: done";

    Visitor* kept = MakeVisitor({0, 0, 0});
    visits.Add(kept, 1);
    // With false the answer is still true, but the record stays until Remove() is called, so the
    // caller has to clear it.
    EXPECT_TRUE(visits.AddVisitedPlace(kept, false));
    EXPECT_EQ(visits.Visits().size(), 1u) << "kept when not asked to remove";
    visits.Remove(kept);
    EXPECT_TRUE(visits.Visits().empty());
}

TEST_F(InteractionBaseTest, APointIsStillBusyWhileItsOwnerRoutesTheVisitorSoTheSameVisitorGetsAnotherPoint) {
    // The third argument is what InteractTime() yields; the set passes that time on to its points.
    auto time = MakeImprovedState(1, 1, 4.0);
    HoldingPoint* a = Point();
    HoldingPoint* b = Point();
    auto* points = runtime.CreateObject("Points")->AddComponent<InteractionPoints>();
    points->SetInteractionPoints({a, b});
    points->Init(time->InteractTime());
    EXPECT_EQ(a->initTime, 4.0);
    EXPECT_EQ(points->GetFreePlaceCount(), 2);

    Visitor* visitor = MakeVisitor({0, 0, 0});
    ASSERT_TRUE(points->TryAddVisitor(visitor));
    // Which point the set picks first is not assumed; the test looks it up and names the two
    // accordingly.
    HoldingPoint* first = a->Visitor() == visitor ? a : b;
    HoldingPoint* other = first == a ? b : a;
    EXPECT_EQ(points->GetFreePlaceCount(), 1);

    bool firstBusyWhileRouted = false;
    bool readded = false;
    // Runs inside first->Finish(), while first is still busy, so adding the same visitor again
    // must land on the other point. Were first already free, it could be chosen again.
    points->VisitorLeft().Add([&](Visitor* left) {
        EXPECT_EQ(left, visitor);
        firstBusyWhileRouted = first->IsBusy();
        readded = points->TryAddVisitor(left);
    });
    first->Finish();
    EXPECT_TRUE(firstBusyWhileRouted);
    EXPECT_TRUE(readded);
    EXPECT_EQ(other->Visitor(), visitor);
    EXPECT_FALSE(first->IsBusy());
    EXPECT_EQ(first->Visitor(), nullptr);
    // One departure and one new entry leave the count at 1.
    EXPECT_EQ(points->VisitorCount().Value(), 1);

    // Full: refused, with nothing counted.
    Visitor* second = MakeVisitor({0, 0, 0});
    ASSERT_TRUE(points->TryAddVisitor(second));
    EXPECT_TRUE(points->IsBusy());
    EXPECT_FALSE(points->TryAddVisitor(MakeVisitor({0, 0, 0})));
    EXPECT_EQ(points->VisitorCount().Value(), 2);
    Visitor* taken = nullptr;
    // The set does not hand visitors out: asking is a logic error and not a plain false as with a
    // single point.
    EXPECT_THROW(points->TryGetVisitor(taken), std::logic_error);
}

TEST_F(InteractionBaseTest, ThePointCounterCountsPointsAsTheyOpen) {
    HoldingPoint* a = Point();
    HoldingPoint* b = Point();
    auto time = MakeImprovedState(1, 1);
    // Only a is open when the counter is built, so it starts at 1; b's Init then raises the new
    // total, 2.
    a->Init(time->InteractTime());
    Game::Interaction::Common::InteractionPointCounter counter({a, b});
    EXPECT_EQ(counter.Value(), 1);
    std::vector<int> raised;
    counter.ValueChanged().Add([&](int v) { raised.push_back(v); });
    b->Init(time->InteractTime());
    EXPECT_EQ(raised, std::vector<int>{2});
}

}  // namespace
