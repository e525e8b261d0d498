// Entry point groups send a visitor to the nearest place (ties to the earlier) and hear every place's release;
// the random square walks to a spot of its rectangle and releases after the turn.
#include "Game/Interaction/Gathering/EntryPointGroup.h"

#include <gtest/gtest.h>

#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"
#include "Game/Interaction/Gathering/RandomSquareGatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::EntryPointGroup;
using Game::Interaction::Gathering::RandomSquareGatheringPlace;
using Game::Interaction::Gathering::Common::GatheringPlace;
using Game::Interaction::Gathering::Common::LimitedGatheringPlace;
using Game::Visitors::Common::Visitor;

class EntryPointGroupTest : public PlaceWorldTest {
protected:
    // The target stands on the entrance itself, so the place that is nearest is also where the
    // visitor ends up.
    LimitedGatheringPlace* Entrance(const std::string& name, Engine::Vector3 at) {
        Engine::Transform* target = MakePoint(name + "Target", at);
        return Make<LimitedGatheringPlace>(name, at, [target](LimitedGatheringPlace& p) { p.SetTargetPoint(target); });
    }
};

// From (3, 0, 4) east is about 4.5 away and west about 8.9, so east wins. From (0, 0, -3) both are
// about 5.8 away, so the first in the list, west, is taken.
TEST_F(EntryPointGroupTest, SendsToTheNearestPlaceAndTiesGoToTheEarlier) {
    LimitedGatheringPlace* west = Entrance("West", {-5, 0, 0});
    LimitedGatheringPlace* east = Entrance("East", {5, 0, 0});
    // The order of this list settles ties; swapping the two would send the second visitor east.
    auto* group = Make<EntryPointGroup>("Entrances", {0, 0, 0}, [&](EntryPointGroup& g) { g.SetPlaces({west, east}); });
    std::vector<Visitor*> released;
    group->VisitorLeft.Add([&](Visitor* v) { released.push_back(v); });

    Visitor* nearEast = MakeVisitor({3, 0, 4});
    Visitor* between = MakeVisitor({0, 0, -3});
    group->AddVisitor(nearEast);
    group->AddVisitor(between);
    // Checked before any step is run: a visitor counts from the moment it is accepted, not from
    // its arrival.
    EXPECT_EQ(east->VisitorCount(), 1);
    EXPECT_EQ(west->VisitorCount(), 1);

    // The two releases come from different places, so reaching 2 shows that the group passes on
    // both.
    ASSERT_GE(StepUntil([&] { return released.size() == 2; }, 600), 0);
    EXPECT_TRUE(Near(nearEast->transform().Position(), {5, 0, 0}, 0.2f));
    EXPECT_TRUE(Near(between->transform().Position(), {-5, 0, 0}, 0.2f));
}

TEST_F(EntryPointGroupTest, RandomSquareWalksIntoItsRectangleTurnsAndReleases) {
    // The top left corner has the smaller x and the larger z, so the rectangle spans x 2 to 4 and
    // z 4 to 6.
    Engine::Transform* topLeft = MakePoint("TopLeft", {2, 0, 6});
    Engine::Transform* bottomRight = MakePoint("BottomRight", {4, 0, 4});
    Engine::Transform* facing = MakePoint("Facing", {0, 0, 0}, 270);
    auto* place = Make<RandomSquareGatheringPlace>("Lobby", {3, 0, 5}, [&](RandomSquareGatheringPlace& p) {
        p.SetTopLeftPoint(topLeft);
        p.SetBottomRightPoint(bottomRight);
        p.SetTargetRotation(facing);
    });
    std::vector<Visitor*> released;
    std::vector<int> countOnRelease;
    place->VisitorLeft().Add([&](Visitor* v) {
        released.push_back(v);
        // Read inside the handler: the last entry must be 0, so the count drops before the release
        // is announced.
        countOnRelease.push_back(place->VisitorCount());
    });
    Visitor* a = MakeVisitor({-3, 0, 0});
    Visitor* b = MakeVisitor({-3, 0, 2});
    place->TryAddVisitor(a);
    place->TryAddVisitor(b);
    EXPECT_EQ(place->VisitorCount(), 2);
    Visitor* out = a;
    // Visitors on their way cannot be taken out, and GetVisitors() stays empty although the place
    // counts two.
    EXPECT_FALSE(place->TryGetVisitor(out));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(place->GetVisitors().empty());

    ASSERT_GE(StepUntil([&] { return released.size() == 2; }, 900), 0);
    EXPECT_EQ(place->VisitorCount(), 0);
    EXPECT_EQ(countOnRelease.back(), 0);
    for (Visitor* v : {a, b}) {
        const Engine::Vector3 p = v->transform().Position();
        // The bounds are the rectangle widened by 0.2 on each side, since a walker may stop
        // slightly off its spot: 2 becomes 1.8 and 6 becomes 6.2.
        EXPECT_GE(p.x, 1.8f);
        EXPECT_LE(p.x, 4.2f);
        EXPECT_GE(p.z, 3.8f);
        EXPECT_LE(p.z, 6.2f);
        EXPECT_LT(AngleBetween(v->transform().Rotation(), facing->Rotation()), 1.0f);
    }
}

}  // namespace
}  // namespace PlaceTests
