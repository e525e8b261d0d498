// Teleport places: a visitor walks into the entry circle and reappears on the exit point; the group uses the
// nearest place and can send every walker across at once.
#include "Game/Interaction/Gathering/TeleportPlace.h"

#include <gtest/gtest.h>

#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Interaction/Gathering/TeleportPlaceGroup.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::CircleGatheringPlace;
using Game::Interaction::Gathering::TeleportPlace;
using Game::Interaction::Gathering::TeleportPlaceGroup;
using Game::Visitors::Common::Visitor;

// Builds teleport places from a circle around the entry and a separate exit point, then follows
// visitors through one place or through a group. A visitor added to a teleport place is counted by
// its entry circle while it walks. When it reaches the circle, or the group is told to move its
// visitors, it is put on the exit and VisitorLeft is raised.
class TeleportPlaceTest : public PlaceWorldTest {
protected:
    TeleportPlace* Teleport(const std::string& name, Engine::Vector3 entry, Engine::Vector3 exit) {
        Engine::Transform* target = MakePoint(name + "Target", entry);
        auto* circle = Make<CircleGatheringPlace>(name + "Entry", entry, [&](CircleGatheringPlace& c) {
            c.SetTargetPoint(target);
            c.SetTargetDistance(1.0f);
        });
        Engine::Transform* exitPoint = MakePoint(name + "Exit", exit, 90);
        return Make<TeleportPlace>(name, entry, [&](TeleportPlace& t) {
            t.SetEntryPoint(circle);
            t.SetExitPoint(exitPoint);
        });
    }
};

TEST_F(TeleportPlaceTest, AVisitorReachingTheEntryReappearsOnTheExit) {
    TeleportPlace* lift = Teleport("Lift", {5, 0, 0}, {-10, 0, 20});
    Engine::Vector3 leftAt;
    int left = 0;
    lift->VisitorLeft.Add([&](Visitor* v) {
        ++left;
        // The position is read inside the handler, which proves that the move to the exit comes
        // before the event.
        leftAt = v->transform().Position();
    });
    Visitor* visitor = MakeVisitor({0, 0, 0});
    lift->AddVisitor(visitor);
    EXPECT_EQ(lift->EntryPoint()->VisitorCount(), 1);
    ASSERT_GE(StepUntil([&] { return left == 1; }, 600), 0);
    EXPECT_TRUE(Near(leftAt, lift->ExitPoint()->Position(), 0.01f));
    EXPECT_EQ(lift->EntryPoint()->VisitorCount(), 0);
}

TEST_F(TeleportPlaceTest, TheGroupUsesTheNearestPlaceAndMovesEveryWalkerAcross) {
    TeleportPlace* west = Teleport("West", {-15, 0, 0}, {-15, 0, 20});
    TeleportPlace* east = Teleport("East", {15, 0, 0}, {15, 0, 20});
    auto* group = Make<TeleportPlaceGroup>("Lifts", {0, 0, 0}, [&](TeleportPlaceGroup& g) {
        g.SetPlaces({west, east});
    });
    std::vector<Visitor*> left;
    group->VisitorLeft.Add([&](Visitor* v) { left.push_back(v); });
    // Visitor a at x = 5 is 10 m from east and 20 m from west; b at x = -5 is the mirror case.
    // Each entry should thus hold one visitor.
    Visitor* a = MakeVisitor({5, 0, 0});
    Visitor* b = MakeVisitor({-5, 0, 0});
    group->AddVisitor(a);
    group->AddVisitor(b);
    EXPECT_EQ(east->EntryPoint()->VisitorCount(), 1);
    EXPECT_EQ(west->EntryPoint()->VisitorCount(), 1);
    StepFrames(10);

    group->MoveVisitorsToExitPoint();
    // No frame runs after the call, so both events are raised within it. Order counts: b, in the
    // first listed place, precedes a, although a was added first.
    EXPECT_EQ(left, (std::vector<Visitor*>{b, a}));
    EXPECT_TRUE(Near(a->transform().Position(), east->ExitPoint()->Position(), 0.01f));
    EXPECT_TRUE(Near(b->transform().Position(), west->ExitPoint()->Position(), 0.01f));
    // Were the entry circles still holding the walkers, a second release could follow in these 8
    // s.
    Wait(8.0);
    EXPECT_EQ(left.size(), 2u);
}

}  // namespace
}  // namespace PlaceTests
