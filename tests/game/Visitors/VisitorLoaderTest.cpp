// The street after a restore: each start point gets a visitor when a draw from 0 to 1 is at most flow / 130.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Game/Visitors/VisitorCreator.h"
#include "Game/Visitors/VisitorLoader.h"
#include "Game/Visitors/VisitorSender.h"
#include "Game/Ways/NextWayData.h"
#include "Game/Ways/SinglePointWay.h"
#include "engine/System/Random.h"
#include "game/GameWorld/BuildingFakes.h"
#include "game/Support/WorldFixture.h"

namespace WorldTests {
namespace {

// Restores a street of three start points with scripted random numbers and checks which points
// receive a visitor. The sender here sends nothing itself and serves only to supply the flow, so
// the visitors counted come from the loader. The fixture installs the script as the current random
// source, and the numbers must be pushed in the order the loader and the new visitors use them.
class QuietSender : public Game::Visitors::VisitorSender {
public:
    void SendVisitor() override {}
};

class StreetRestore : public TestSupport::WorldTest {
protected:
    // The world is told not to bring its own random source, so the scripted one stays current.
    StreetRestore() : WorldTest({.ownRandom = false}) { Engine::Random::SetCurrent(draws); }
    // The current source is shared beyond this object, so it is cleared for the next test.
    ~StreetRestore() override { Engine::Random::SetCurrent(nullptr); }

    std::shared_ptr<Engine::ScriptedRandom> draws = std::make_shared<Engine::ScriptedRandom>();
};

TEST_F(StreetRestore, AStartPointGetsAVisitorWhenTheDrawIsAtMostTheFlowsShare) {
    AddVisitorTemplate("Walker");
    auto* creator = Make<Game::Visitors::VisitorCreator>(runtime, "Creator", [&](Game::Visitors::VisitorCreator& c) {
        c.SetPool(&Pool());
        c.SetTemplates({"Walker"});
    });
    auto* sender = Make<QuietSender>(runtime, "Sender");  // no flow room: the minimum flow, 20 a minute
    FakeWay* street = Make<FakeWay>(runtime, "Street");
    std::vector<Game::Ways::SinglePointWay*> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(Make<Game::Ways::SinglePointWay>(
            runtime, "Start",
            [&](Game::Ways::SinglePointWay& p) {
                p.SetNextWayData({street, nullptr});
            },
            Engine::Vector3{static_cast<float>(i) * 4.0f, 0, 0}));
    auto* loader = Make<Game::Visitors::VisitorLoader>(runtime, "Loader", [&](Game::Visitors::VisitorLoader& l) {
        l.SetVisitorCreator(creator);
        l.SetVisitorSender(sender);
        l.SetPoints(points);
    });

    // With a flow of 20 the share is 20 / 130, about 0.154.
    const float share = static_cast<float>(sender->Flow().Value()) / Game::Visitors::VisitorLoader::FullStreetFlow;
    // Equality must count as a hit, so this draw tells "at most" from "below".
    draws->PushFloat(share);                        // the first point: exactly the share
    draws->PushFloat(3.0f);                         // the new visitor's walking speed
    // The nearest float above the share is refused. No speed is pushed after it, since a point
    // without a visitor draws none.
    draws->PushFloat(std::nextafter(share, 1.0f));  // the second: just above it
    draws->PushFloat(0.0f);                         // the third
    draws->PushFloat(3.0f);
    loader->Load();

    ASSERT_EQ(street->given.size(), 2u);
    EXPECT_EQ(Engine::Vector3::Distance(street->given[0]->transform().Position(), points[0]->transform().Position()),
              0.0f);
    // The second visitor given to the street stands at the third point, which shows the middle one
    // was skipped.
    EXPECT_EQ(Engine::Vector3::Distance(street->given[1]->transform().Position(), points[2]->transform().Position()),
              0.0f);
    EXPECT_EQ(Pool().SpawnedCount("Walker"), 2);
}

}  // namespace
}  // namespace WorldTests
