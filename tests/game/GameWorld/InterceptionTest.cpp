// Drawing visitors in from the street: the roll against the chance at both ends of its range, and where the
// tickets hall's refusals and denials send them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/GameWorld/BuildingEntrance.h"
#include "Game/GameWorld/InterceptVisitorsForBuilding.h"
#include "Game/GameWorld/InterceptWayGroup.h"
#include "engine/System/Random.h"
#include "game/GameWorld/BuildingFakes.h"
#include "support/SimulatedRun.h"

namespace WorldTests {
namespace {

using namespace Game::GameWorld;

// Replaces the current random source with a scripted one, so each test decides the rolls. Visitors
// enter through a fake in-way, and where they end up is read from the fake out-ways and the room.
class Interception : public TestSupport::SimulatedRunTest {
protected:
    // The run is told not to bring its own random source, and the scripted one is set instead. The
    // member has its initializer run before this body, so rolls is not null here.
    Interception() : SimulatedRunTest({.ownRandom = false}) { Engine::Random::SetCurrent(rolls); }
    // The source is shared by the whole process; it is taken back so that a later test does not
    // draw from this script.
    ~Interception() override { Engine::Random::SetCurrent(nullptr); }

    // Gives back the two ways through in and out, so the caller can finish a visitor on one and
    // see who was given to the other.
    InterceptWayGroup* Group(double chance, FakeWay*& in, FakeWay*& out) {
        in = Make<FakeWay>(runtime, "In");
        out = Make<FakeWay>(runtime, "Out");
        return Make<InterceptWayGroup>(runtime, "Group", [&](InterceptWayGroup& g) {
            g.SetInWay(in);
            g.SetOutWay(out);
            g.SetInterceptChance(chance);
        });
    }

    std::shared_ptr<Engine::ScriptedRandom> rolls = std::make_shared<Engine::ScriptedRandom>();
};

TEST_F(Interception, AVisitorIsDrawnInWhenTheChanceIsAtLeastTheRoll) {
    struct Case {
        // Both ends count as drawn in: with chance 20 a roll of 20 passes and 20.001 does not, and
        // even chance 0 passes on a roll of exactly 0.
        double chance;
        float roll;
        bool drawnIn;
    };
    const std::vector<Case> cases = {
        {20, 20.0f, true},  {20, 20.001f, false}, {20, 0.0f, true},   {0, 0.0f, true},
        {0, 0.001f, false}, {100, 100.0f, true},  {100, 99.9f, true}, {37.5, 37.5f, true},
    };
    for (const Case& c : cases) {
        FakeWay *in = nullptr, *out = nullptr;
        InterceptWayGroup* group = Group(c.chance, in, out);
        std::vector<Visitor*> drawn;
        // Declared after drawn, so it is disconnected first at the end of each pass and cannot
        // write into a vector that is gone.
        Engine::ScopedConnection<InterceptWayGroup*, Visitor*> listening(group->VisitorLeft,
                                                                         [&](InterceptWayGroup* g, Visitor* v) {
                                                                             EXPECT_EQ(g, group);
                                                                             drawn.push_back(v);
                                                                         });
        Visitor* v = Make<Visitor>(runtime, "Visitor");
        // The roll has to be queued before the visitor finishes the in-way, because that is when
        // it is drawn.
        rolls->PushFloat(c.roll);
        in->Finish(v);
        EXPECT_EQ(drawn.size(), c.drawnIn ? 1u : 0u) << "chance " << c.chance << ", roll " << c.roll;
        // The visitor goes one way or the other: not drawn in means given to the out-way, and
        // drawn in means the out-way stays empty.
        EXPECT_EQ(out->given.size(), c.drawnIn ? 0u : 1u) << "chance " << c.chance << ", roll " << c.roll;
    }
}

TEST_F(Interception, TheTicketsHallsRefusalSendsTheVisitorOnAndItsDenialBackToTheStreet) {
    FakeWay *in1 = nullptr, *out1 = nullptr, *in2 = nullptr, *out2 = nullptr;
    // Chance 100 lets any roll up to 100 pass, so the tests below turn on the tickets hall alone.
    InterceptWayGroup* first = Group(100, in1, out1);
    InterceptWayGroup* second = Group(100, in2, out2);
    FakeRoom* tickets = Make<FakeRoom>(runtime, "Tickets", [](FakeRoom& r) { r.SetId(201); });
    auto* entrance =
        Make<BuildingEntrance>(runtime, "Entrance", [&](BuildingEntrance& e) { e.SetTicketsRoom(tickets); });
    Make<InterceptVisitorsForBuilding>(runtime, "Intercept", [&](InterceptVisitorsForBuilding& c) {
        c.SetBuildingEntrance(entrance);
        c.SetWayGroups({first, second});
    });

    // Admitted.
    Visitor* a = Make<Visitor>(runtime, "A");
    // Comes through the second group on purpose: for the refusal it shows that the group is
    // remembered, for the denial that it is not.
    in2->Finish(a);
    EXPECT_EQ(tickets->taken, std::vector<Visitor*>{a});

    // Refused: on along the out-way of the group that drew it in.
    tickets->Apply({.accepts = false});
    Visitor* b = Make<Visitor>(runtime, "B");
    in2->Finish(b);
    EXPECT_EQ(out2->given, std::vector<Visitor*>{b});
    EXPECT_TRUE(out1->given.empty());

    // Admitted and then denied: onto the out-way of a random group.
    rolls->PushInt(0);
    // The scripted 0 picks the first group, though a came in through the second.
    tickets->Deny(a);
    EXPECT_EQ(out1->given, std::vector<Visitor*>{a});
}

}  // namespace
}  // namespace WorldTests
