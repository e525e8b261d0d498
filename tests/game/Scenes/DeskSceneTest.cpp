// A café desk written as a scene file, the way the station's file places it, its bar and money burst made with it
// and waiting for the binding; once bound to its room's state a visitor walks in, queues, is served, pays, and the
// burst plays.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Scenes/GameComponents.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Progress/BoxProgressBar.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneLoader.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "game/Support/WorldFixture.h"

namespace {

using Game::Improved::Data::ImprovedBonusType;
using Game::Visitors::Common::Visitor;

// Takes one desk from scene text to a paid visit. The text builds the queue, the desk with its
// service point, the group that admits visitors, and a bar and a burst that both refer to the
// service point. The test builds the room's state in code, hands it to the group with Init, and
// only then adds a visitor and steps the run. Desk and point carry id 1 in the text, and that is
// the id under which the test asks the room's state for its visitor count at the end.
constexpr const char* kDesk = R"({"objects": [
  {"name": "Cafe", "children": [
    {"name": "Front", "position": [0, 0, -9], "components": {"LimitedGatheringPlace": {"targetPoint": {"ref": "."}}}},
    {"name": "Exit", "position": [6, 0, 2], "components": {"LimitedGatheringPlace": {"targetPoint": {"ref": "."}}}},
    {"name": "Queue", "components": {"VisitorQueue": {"points": [{"ref": "./Q0"}, {"ref": "./Q1"}, {"ref": "./Q2"}]}},
     "children": [
       {"name": "Q0", "position": [0, 0, -1], "components": {"VisitorQueuePoint": {}}},
       {"name": "Q1", "position": [0, 0, -2], "components": {"VisitorQueuePoint": {}}},
       {"name": "Q2", "position": [0, 0, -3], "components": {"VisitorQueuePoint": {}}}]},
    {"name": "Desk", "components": {"ServicePlace": {"id": 1, "points": [{"ref": "../Point"}]},
                                    "BoxShape": {"size": [2, 1, 1], "center": [0, 0.5, 0.8]}}},
    {"name": "Point", "components": {"QueueServicePoint": {"id": 1, "queue": {"ref": "../Queue"},
                                                           "outputPoint": {"ref": "../Exit"}}}},
    {"name": "Desks", "components": {"ServiceGroup": {"gatheringPlace": {"ref": "../Front"},
                                                      "servicePlaces": [{"ref": "../Desk"}]}}},
    {"name": "Shows", "children": [
      {"name": "Burst", "position": [0, 1.5, 0.8], "components": {
         "ParticleEffect": {"count": 8, "color": "#F2C230"},
         "MoneyParticle": {"particle": {"ref": "."}},
         "ServicePointMoneyParticleActivator": {"servicePoint": {"ref": "../../Point"}, "moneyParticle": {"ref": "."}}}},
      {"name": "Bar", "position": [0, 2, 0.8], "components": {
         "ServicePlaceTimerDisplay": {"servicePlace": {"ref": "../../Point"}, "progressBar": {"ref": "./Fill"}}},
       "children": [{"name": "Fill", "components": {"BoxShape": {"size": [2, 0.2, 0.2], "color": "#4CAF50"},
                                                   "BoxProgressBar": {"fill": {"ref": "."}}}}]}]}
  ]}
]})";

// A step of 0.05 gives twenty steps per simulated second. The step limits below are written to
// match: 60 * 20 is 1200 steps, or sixty seconds.
TestSupport::RunSettings Frames20() {
    TestSupport::RunSettings settings;
    settings.delta = 0.05;
    return settings;
}

// Hands the step settings to the base constructor, so they are in force before the test body
// creates its first object.
class DeskSceneTest : public TestSupport::WorldTest {
protected:
    DeskSceneTest() : WorldTest(Frames20()) {}
};

TEST_F(DeskSceneTest, AVisitorIsServedPaysAndTheBurstPlays) {
    // The desk file has no ticker of its own, so the test adds one and switches it on before any
    // service can start.
    runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>()->SetActive(true);
    auto cafe = RoomsTests::Room(101, ImprovedBonusType::ServiceProfit, 1, 3.0);
    cafe.ServicePlaces = {RoomsTests::Place(1, 1, 1.0, 0.0, 1)};
    cafe.Content = {RoomsTests::Object(1, ImprovedBonusType::ServiceProfit, 2.0, 0.0, 1)};
    Game::Core::World::Rooms::RoomStateCollection rooms(Game::Core::World::Rooms::Data::RoomStateCollectionData{},
                                                        std::vector{cafe});
    Kelbo::Common::Currency::DoubleCurrency money(0.0);
    // The test never calls this object again. It is built on the room states and the balance, has
    // to live as long as the run is stepped, and the balance checked below changes without any
    // call from the test.
    Game::Core::ServiceRoomHandler payments(rooms, money);

    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    Engine::SceneFile::Parse(kDesk, "cafe.json", registry).Instantiate(runtime.ActiveScene());
    auto at = [&](const char* path) {
        std::string error;
        return Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
    };

    auto* group = at("Cafe/Desks")->GetComponent<Game::GameWorld::Service::ServiceGroup>();
    // The group gets its state before a visitor is added. The checks that follow stand between the
    // two steps and so show that binding alone neither shows the bar nor starts the burst.
    group->Init(rooms.GetItem(101)->Service());
    auto* burst = at("Cafe/Shows/Burst")->GetComponent<Engine::ParticleEffect>();
    Engine::GameObject* fill = at("Cafe/Shows/Bar/Fill");
    EXPECT_FALSE(fill->ActiveSelf()) << "no service running";
    EXPECT_FALSE(burst->IsPlaying());

    // Remembers whether the bar was visible in any step. Looking only once the burst plays could
    // miss it, because the bar may be hidden again by then.
    bool barShown = false;
    std::vector<Visitor*> served;
    group->VisitorLeft().Add([&](Visitor* v) { served.push_back(v); });
    // The visitor starts at z -20, behind the gathering place at z -9 and the queue points at z -3
    // to -1, so it has to walk the whole way in.
    ASSERT_TRUE(group->TryAddVisitor(MakeVisitor({-5, 0, -20})));
    // A result below zero means the condition was not met within the limit. The condition is also
    // where the bar gets sampled, so it must update the flag before it returns.
    ASSERT_GE(StepUntil(
                  [&] {
                      barShown = barShown || fill->ActiveSelf();
                      return burst->IsPlaying();
                  },
                  60 * 20),
              0);
    EXPECT_TRUE(barShown);
    // The balance started at 0, so exactly 5 also rules out a second payment up to this point.
    EXPECT_DOUBLE_EQ(money.Value(), 5.0) << "the room's profit, paid once";
    // Paying and leaving are separate moments: the burst already plays while the visitor still has
    // to go, so this waits again, for up to 600 steps.
    ASSERT_GE(StepUntil([&] { return served.size() == 1; }, 30 * 20), 0);
    // Once the visitor has left, the state must no longer count it at the point; a leftover count
    // would mean the place was not released.
    EXPECT_EQ(rooms.GetItem(101)->Service().GetPointItem(1).VisitorCount(), 0);
}

}  // namespace
