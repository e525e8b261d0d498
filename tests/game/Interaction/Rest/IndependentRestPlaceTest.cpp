// Independent rest places: seats given no interaction time release their visitor at the first heartbeat after it
// sits down; a group is busy once every place is.
#include "Game/Interaction/Rest/IndependentRestPlace.h"

#include <gtest/gtest.h>

#include <set>

#include "Game/Interaction/Gathering/GatheringPoint.h"
#include "Game/Interaction/Rest/IndependentRestPlaceGroup.h"
#include "Game/Interaction/Rest/RestPoint.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Common::InteractionPoint;
using Game::Interaction::Gathering::GatheringPoint;
using Game::Interaction::Rest::IndependentRestPlace;
using Game::Interaction::Rest::IndependentRestPlaceGroup;
using Game::Interaction::Rest::RestPoint;
using Game::Visitors::Common::Visitor;

// Seats visitors on benches that are never given an interaction time, alone and in a group. Bench
// builds one seat with its own entry, rest and exit points and wraps it in a place, without any
// Init call. A single bench lets its visitor go by itself, while the group test takes visitors out
// by hand before a frame has run.
class IndependentRestPlaceTest : public PlaceWorldTest {
protected:
    // The entry and exit lie on the floor at z = 1, the seat 0.4 m up at z = 2. Benches need
    // different x values to keep their points apart.
    IndependentRestPlace* Bench(const std::string& name, float x) {
        auto* entry = Make<GatheringPoint>(name + "Entry", {x, 0, 1});
        Engine::Transform* seat = MakePoint(name + "Seat", {x, 0.4f, 2});
        Engine::Transform* exit = MakePoint(name + "Exit", {x + 0.8f, 0, 1});
        auto* point = Make<RestPoint>(name + "Point", {x, 0, 2}, [&](RestPoint& p) {
            p.SetInputPoint(entry);
            p.SetRestPoint(seat);
            p.SetOutputPoint(exit);
        });
        std::vector<InteractionPoint*> points{point};
        return Make<IndependentRestPlace>(name, {x, 0, 2},
                                          [&](IndependentRestPlace& p) { p.SetInteractionPoints(points); });
    }
};

TEST_F(IndependentRestPlaceTest, ASeatWithNoTimeReleasesAtTheNextHeartbeat) {
    IndependentRestPlace* bench = Bench("Bench", 3);
    std::vector<Visitor*> left;
    bench->VisitorLeft.Add([&](Visitor* v) { left.push_back(v); });
    Visitor* visitor = MakeVisitor({0, 0, 0});
    // Loading skips the walk, so the ten frames allowed below only have to cover a heartbeat: at
    // 60 frames a second they last about 0.17 s, over three heartbeats.
    ASSERT_TRUE(bench->TryLoadVisitor(visitor));
    EXPECT_TRUE(bench->IsBusy());
    EXPECT_FALSE(bench->TryAddVisitor(MakeVisitor({0, 0, 3})));
    ASSERT_GE(StepUntil([&] { return !left.empty(); }, 10), 0);
    EXPECT_EQ(left, (std::vector<Visitor*>{visitor}));
    EXPECT_FALSE(bench->IsBusy());
}

TEST_F(IndependentRestPlaceTest, AGroupIsBusyOnceEveryPlaceIs) {
    IndependentRestPlace* a = Bench("A", 3);
    IndependentRestPlace* b = Bench("B", 6);
    auto* group = Make<IndependentRestPlaceGroup>("Benches", {0, 0, 0}, [&](IndependentRestPlaceGroup& g) {
        g.SetPlaces({a, b});
    });
    // Collects the group's own changes, not those of its benches.
    std::vector<bool> busy;
    group->BusyChanged().Add([&](bool isBusy) { busy.push_back(isBusy); });
    Visitor* first = MakeVisitor({0, 0, 0});
    Visitor* second = MakeVisitor({0, 0, 2});
    EXPECT_TRUE(group->TryAddVisitor(first));
    EXPECT_FALSE(group->IsBusy());
    EXPECT_TRUE(group->TryAddVisitor(second));
    EXPECT_TRUE(group->IsBusy());
    EXPECT_FALSE(group->TryAddVisitor(MakeVisitor({0, 0, 4})));

    Visitor* taken = nullptr;
    EXPECT_TRUE(group->TryGetVisitor(taken));
    EXPECT_FALSE(group->IsBusy());
    Visitor* other = nullptr;
    EXPECT_TRUE(group->TryGetVisitor(other));
    // Compared as sets because the test does not fix which bench is emptied first.
    EXPECT_EQ(std::set<Visitor*>({taken, other}), std::set<Visitor*>({first, second}));
    EXPECT_FALSE(group->TryGetVisitor(taken));
    // A failed take-out clears the output, which held a visitor from the first one.
    EXPECT_EQ(taken, nullptr);
    // Filling the first bench, the refused visitor and the second take-out leave the group's state
    // as it was, so they raise nothing.
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace PlaceTests
