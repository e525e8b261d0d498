// A desk with a real queue on the shared world: visitors walk to the front, queue up, are served one at a time on
// the heartbeat in the order they queued, pay the room's profit, show the money burst and the service bar, and
// leave through the desk's output place.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/GameWorld/Service/QueueServicePoint.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/GameWorld/Service/ServicePlaceTimerAcceleration.h"
#include "Game/GameWorld/Service/ServicePlaceTimerDisplay.h"
#include "Game/GameWorld/ServicePointMoneyParticleActivator.h"
#include "Game/Interaction/Gathering/Common/EmptyGatheringPlace.h"
#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"
#include "Game/Particles/MoneyParticle.h"
#include "Game/Visitors/Queue/VisitorQueue.h"
#include "Game/Visitors/Queue/VisitorQueuePoint.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "Kelbo/Progress/BoxProgressBar.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Rendering/BoxShape.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/System/Log.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "game/Support/WorldFixture.h"

namespace {

using Game::Core::ServiceRoomHandler;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::GameWorld::Service::QueueServicePoint;
using Game::GameWorld::Service::ServiceGroup;
using Game::GameWorld::Service::ServicePlace;
using Game::Improved::Data::ImprovedBonusType;
using Game::Interaction::Gathering::Common::LimitedGatheringPlace;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Queue::VisitorQueue;
using Game::Visitors::Queue::VisitorQueuePoint;

// At 0.05 s a frame, one service takes about 30 frames.
constexpr double kServiceSeconds = 1.5;
constexpr double kProfit = 5.0;  // content bonus 2 + improvement bonus 3

class QueueDeskTest : public TestSupport::WorldTest {
protected:
    // Frames20 is static because it is called here before the base class, and so the fixture, has
    // been constructed.
    QueueDeskTest() : WorldTest(Frames20()) {}
    static TestSupport::RunSettings Frames20() {
        TestSupport::RunSettings settings;
        settings.delta = 0.05;
        return settings;
    }

    // Builds the desk in a fixed order: objects are made inactive, wired to each other, switched
    // on together, and only then bound to the room's state. The burst and the bar follow, since
    // they attach to a point that is already bound.
    void SetUp() override {
        // The service timers advance on this heartbeat; without it a started service would never
        // finish.
        ticker = runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);

        auto cafe = RoomsTests::Room(101, ImprovedBonusType::ServiceProfit, 1, 3.0);
        cafe.ServicePlaces = {RoomsTests::Place(1, 1, kServiceSeconds, 0.0, 1)};
        cafe.Content = {RoomsTests::Object(1, ImprovedBonusType::ServiceProfit, 2.0, 0.0, 1)};
        rooms = std::make_unique<RoomStateCollection>(Game::Core::World::Rooms::Data::RoomStateCollectionData{},
                                                      std::vector{cafe});
        // Connects the rooms to the wallet, which is how a finished service ends up in `money`. It
        // is built on both, so the rooms have to exist first.
        payments = std::make_unique<ServiceRoomHandler>(*rooms, money);
        room = rooms->GetItem(101);

        // The desk at the origin, its queue running back along -z, the front further back, the way out aside.
        front = Inactive("Front")->AddComponent<LimitedGatheringPlace>();
        front->SetTargetPoint(MakePoint("FrontTarget", {0, 0, -9}));
        exit = Inactive("Exit")->AddComponent<LimitedGatheringPlace>();
        exit->SetTargetPoint(MakePoint("ExitTarget", {6, 0, 2}));
        std::vector<VisitorQueuePoint*> places;
        // Places stand at z = -1, -2, -3 and -4. The first in the list is nearest the desk and is
        // the head of the queue.
        for (int i = 0; i < 4; ++i) {
            Engine::Transform* at = MakePoint("Queue" + std::to_string(i), {0, 0, -1.0f - i});
            places.push_back(at->gameObject().AddComponent<VisitorQueuePoint>());
        }
        queue = Inactive("Queue")->AddComponent<VisitorQueue>();
        queue->SetPoints(places);
        point = Inactive("Point")->AddComponent<QueueServicePoint>();
        point->SetId(1);
        point->SetQueue(queue);
        point->SetOutputPoint(exit);
        desk = Inactive("Desk")->AddComponent<ServicePlace>();
        desk->SetId(1);
        desk->SetPoints({point});
        group = Inactive("Desks")->AddComponent<ServiceGroup>();
        group->SetGatheringPlace(front);
        group->SetServicePlaces({desk});
        // Switched on only after all the setters above have run, so no component starts with a
        // missing queue, point or exit.
        for (auto* object : inactive) object->SetActive(true);

        group->Init(room->Service());

        // What the scene shows, created once the desks are bound.
        Engine::GameObject* burst = Inactive("Burst");
        effect = burst->AddComponent<Engine::ParticleEffect>();
        auto* money = burst->AddComponent<Game::Particles::MoneyParticle>();
        money->SetParticle(effect);
        auto* activator = burst->AddComponent<Game::GameWorld::ServicePointMoneyParticleActivator>();
        activator->SetServicePoint(point);
        activator->SetMoneyParticle(money);
        Engine::GameObject* bar = Inactive("Bar");
        // A child of the bar, so it stays inactive with its parent until the display and the tap
        // are wired as well.
        Engine::GameObject* fill = runtime.CreateObject("Fill", bar);
        fillShape = fill->AddComponent<Engine::BoxShape>();
        fillShape->SetSize({2, 0.2f, 0.2f});
        progress = fill->AddComponent<Kelbo::Progress::BoxProgressBar>();
        progress->SetFill(fillShape);
        auto* display = bar->AddComponent<Game::GameWorld::Service::ServicePlaceTimerDisplay>();
        display->SetServicePlace(point);
        display->SetProgressBar(progress);
        tap = bar->AddComponent<Kelbo::Common::Selectable::SelectableBehaviour>();
        auto* acceleration = bar->AddComponent<Game::GameWorld::Service::ServicePlaceTimerAcceleration>();
        acceleration->SetServicePlace(point);
        acceleration->SetSelectableBehaviour(tap);
        // One tap takes 1 second off the running service.
        acceleration->SetTime(1.0f);
        burst->SetActive(true);
        bar->SetActive(true);
    }

    // Makes an object that is switched off, so components can be added and wired before they
    // start. It is also put in `inactive`, which SetUp walks once; an object made after that walk
    // must be switched on by hand.
    Engine::GameObject* Inactive(const std::string& name) {
        Engine::GameObject* object = runtime.CreateObject(name);
        object->SetActive(false);
        inactive.push_back(object);
        return object;
    }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    // Declared before `rooms` and `payments`. Members are destroyed in reverse order, so the
    // payment handler goes before the rooms and the wallet it was built on.
    Kelbo::Common::Currency::DoubleCurrency money{0.0};
    std::unique_ptr<RoomStateCollection> rooms;
    std::unique_ptr<ServiceRoomHandler> payments;
    RoomState* room = nullptr;
    std::vector<Engine::GameObject*> inactive;
    LimitedGatheringPlace* front = nullptr;
    LimitedGatheringPlace* exit = nullptr;
    VisitorQueue* queue = nullptr;
    QueueServicePoint* point = nullptr;
    ServicePlace* desk = nullptr;
    ServiceGroup* group = nullptr;
    Engine::ParticleEffect* effect = nullptr;
    Engine::BoxShape* fillShape = nullptr;
    Kelbo::Progress::BoxProgressBar* progress = nullptr;
    Kelbo::Common::Selectable::SelectableBehaviour* tap = nullptr;
};

TEST_F(QueueDeskTest, ServesTheQueueInOrderAndPaysEachService) {
    auto& pointState = room->Service().GetPointItem(1);
    std::vector<Visitor*> queued;
    // Leaving the front is the moment a visitor goes over to the queue, so this list is the order
    // in which they queued. It need not be the order in which they were added.
    front->VisitorLeft().Add([&](Visitor* v) { queued.push_back(v); });
    std::vector<Visitor*> served;
    std::vector<double> moneyWhenServed;
    std::vector<float> distanceToExit;
    // Takes the balance and the position at the moment the group lets the visitor go; both will
    // have moved on by the end of the run. (6, 0, 2) is the exit target from SetUp.
    group->VisitorLeft().Add([&](Visitor* v) {
        served.push_back(v);
        moneyWhenServed.push_back(money.Value());
        distanceToExit.push_back(Engine::Vector3::Distance(v->transform().Position(), Engine::Vector3{6, 0, 2}));
    });
    int started = 0;
    bool barShownWhileRunning = true;
    pointState.Timer().Started().Add([&] { ++started; });
    int countMismatches = 0;
    // Compares the saved count with the real queue on each change, so a brief mismatch is caught
    // even if the two agree again at the end.
    desk->VisitorCountValueChanged.Add([&] {
        if (pointState.VisitorCount() != queue->VisitorCount()) ++countMismatches;
    });
    int bursts = 0;
    // Age 0 means the burst began just now, which tells it from one still playing after an earlier
    // service.
    pointState.Serviced.Add([&] {
        if (effect->IsPlaying() && effect->Age() == 0) ++bursts;
    });

    std::vector<Visitor*> visitors = {MakeVisitor({-8, 0, -20}), MakeVisitor({8, 0, -22}), MakeVisitor({0, 0, -26})};
    // All three are added before a single frame runs, so the front still holds every one of them
    // when its count is checked.
    for (Visitor* v : visitors) ASSERT_TRUE(group->TryAddVisitor(v));
    EXPECT_EQ(front->VisitorCount(), 3);

    // The condition is evaluated as the world steps, which lets it also watch the bar during each
    // service. The limit of 24000 frames is 20 minutes of simulated time, and a negative result
    // means it ran out.
    const int frames = StepUntil(
        [&] {
            if (pointState.Timer().IsActive() && !fillShape->gameObject().ActiveInHierarchy())
                barShownWhileRunning = false;
            return served.size() == 3;
        },
        20 * 60 * 20);
    ASSERT_GE(frames, 0) << "served " << served.size();

    EXPECT_EQ(served, queued) << "served in the order they queued";
    EXPECT_EQ(started, 3) << "one service per visitor";
    // The balances are 5, 10 and 15. This also needs each visitor to reach the exit before the
    // next service pays, so a much shorter service or a more distant exit would change these
    // numbers.
    EXPECT_EQ(moneyWhenServed, (std::vector<double>{kProfit, 2 * kProfit, 3 * kProfit}));
    for (float d : distanceToExit) EXPECT_LT(d, 1.0f) << "let go only once out of the output place";
    EXPECT_EQ(bursts, 3);
    EXPECT_EQ(countMismatches, 0);
    EXPECT_EQ(pointState.VisitorCount(), 0);
    EXPECT_TRUE(barShownWhileRunning);
    EXPECT_FALSE(fillShape->gameObject().ActiveInHierarchy()) << "the bar hides when the desk is idle";
    EXPECT_FALSE(group->IsBusy());
}

TEST_F(QueueDeskTest, ATapTakesTimeOffTheRunningService) {
    auto& timer = room->Service().GetPointItem(1).Timer();
    // A tap on an idle desk must neither fail nor start a service.
    tap->Select();
    EXPECT_FALSE(timer.IsActive()) << "nothing to speed up";

    ASSERT_TRUE(group->TryAddVisitor(MakeVisitor({0, 0, -12})));
    ASSERT_GE(StepUntil([&] { return timer.IsActive(); }, 20 * 60), 0);
    const double before = timer.LeftTime();
    // More than one second has to be left, or the tap would end the service instead of shortening
    // it. From about 1.5 s it leaves about 0.5 s.
    ASSERT_GT(before, 1.0);
    tap->Select();
    EXPECT_NEAR(timer.LeftTime(), before - 1.0, 1e-9);
    EXPECT_LT(progress->Shown(), 1.0f);
}

// The head standing ready while a service runs starts nothing new; the next service waits for the next head.
TEST_F(QueueDeskTest, AHeadReadyDuringAServiceStartsNoSecondOne) {
    auto& timer = room->Service().GetPointItem(1).Timer();
    int started = 0;
    timer.Started().Add([&] { ++started; });
    // Raised by hand, with no visitor in the queue, to test the point's reaction to the signal
    // alone.
    queue->Reached.Raise();
    ASSERT_TRUE(timer.IsActive());
    Run(0.5);
    // About 1.0 s of the 1.5 s is left. A restart would put the timer back to the full time, which
    // the comparison after the second signal would show.
    const double left = timer.LeftTime();
    queue->Reached.Raise();
    EXPECT_EQ(started, 1);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), left) << "not restarted";
    // Longer than the time left, so the running service surely ends, and the balance then shows a
    // single payment.
    Run(kServiceSeconds);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_DOUBLE_EQ(money.Value(), kProfit) << "one service, paid once";
}

// The scene may make the bar and the money burst before the room is bound: they wait for their point's binding.
TEST_F(QueueDeskTest, CompanionsMadeBeforeTheBindingWaitForIt) {
    auto cafe = RoomsTests::Room(102, ImprovedBonusType::ServiceProfit, 1, 1.0);
    cafe.ServicePlaces = {RoomsTests::Place(1, 1, kServiceSeconds, 0.0, 1)};
    cafe.Content = {RoomsTests::Object(1, ImprovedBonusType::ServiceProfit, 1.0, 0.0, 1)};
    // A second set of rooms, so that the desk built by SetUp stays out of this test. No payment
    // handler is made for it, as only the bar and the burst matter here.
    RoomStateCollection otherRooms(Game::Core::World::Rooms::Data::RoomStateCollectionData{}, std::vector{cafe});

    auto* lateFront =
        runtime.CreateObject("LateFront")->AddComponent<Game::Interaction::Gathering::Common::EmptyGatheringPlace>();
    Engine::GameObject* queueObject = runtime.CreateObject("LateQueue");
    queueObject->SetActive(false);
    auto* lateQueue = queueObject->AddComponent<VisitorQueue>();
    lateQueue->SetPoints({MakePoint("LateHead", {-10, 0, 5})->gameObject().AddComponent<VisitorQueuePoint>()});
    queueObject->SetActive(true);
    auto* latePoint = runtime.CreateObject("LatePoint")->AddComponent<QueueServicePoint>();
    latePoint->SetId(1);
    latePoint->SetQueue(lateQueue);
    auto* lateDesk = runtime.CreateObject("LateDesk")->AddComponent<ServicePlace>();
    lateDesk->SetId(1);
    lateDesk->SetPoints({latePoint});
    auto* lateGroup = runtime.CreateObject("LateDesks")->AddComponent<ServiceGroup>();
    lateGroup->SetGatheringPlace(lateFront);
    lateGroup->SetServicePlaces({lateDesk});

    std::vector<std::string> errors;
    // Collects error lines in a local list. The sink holds a reference to that list, so it has to
    // be replaced before the test returns.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    Engine::GameObject* shows = Inactive("EarlyShows");
    auto* earlyEffect = shows->AddComponent<Engine::ParticleEffect>();
    auto* money = shows->AddComponent<Game::Particles::MoneyParticle>();
    money->SetParticle(earlyEffect);
    auto* activator = shows->AddComponent<Game::GameWorld::ServicePointMoneyParticleActivator>();
    activator->SetServicePoint(latePoint);
    activator->SetMoneyParticle(money);
    Engine::GameObject* fillObject = runtime.CreateObject("EarlyFill", shows);
    auto* earlyFill = fillObject->AddComponent<Engine::BoxShape>();
    auto* earlyBar = fillObject->AddComponent<Kelbo::Progress::BoxProgressBar>();
    earlyBar->SetFill(earlyFill);
    auto* display = shows->AddComponent<Game::GameWorld::Service::ServicePlaceTimerDisplay>();
    display->SetServicePlace(latePoint);
    display->SetProgressBar(earlyBar);
    shows->SetActive(true);
    // Lets the companions live through several frames while their point is still unbound; waiting
    // must not log an error.
    Run(0.5);
    // front() is evaluated only when the check fails, which is when the list has at least one
    // line.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Engine::Log::SetSink({});

    // The binding happens only now, after the display and the activator have been switched on, so
    // they must pick it up on their own.
    lateGroup->Init(otherRooms.GetItem(102)->Service());
    EXPECT_FALSE(fillObject->ActiveSelf()) << "bound and idle: the bar hides";
    bool barShown = false;
    ASSERT_TRUE(lateGroup->TryAddVisitor(MakeVisitor({-10, 0, 0})));
    ASSERT_GE(StepUntil(
                  [&] {
                      // The bar shows only while a service runs and the burst comes at its end, so
                      // the sighting has to be remembered from frame to frame.
                      barShown = barShown || fillObject->ActiveSelf();
                      return earlyEffect->IsPlaying();
                  },
                  20 * 20),
              0);
    EXPECT_TRUE(barShown);
}

// Both companions are switched on with no service point set. Each logs one error and neither
// throws, so the scene goes on loading.
TEST_F(QueueDeskTest, ACompanionWithoutItsPointSaysSo) {
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    Engine::GameObject* object = Inactive("Lonely");
    object->AddComponent<Game::GameWorld::ServicePointMoneyParticleActivator>();
    object->AddComponent<Game::GameWorld::Service::ServicePlaceTimerDisplay>();
    object->SetActive(true);
    // Reset before the checks, because a failed ASSERT returns at once and would leave the sink
    // pointing at a list that no longer exists.
    Engine::Log::SetSink({});
    ASSERT_EQ(errors.size(), 2u);
    // The errors come in the order the components were added: the money activator first, then the
    // timer display.
    EXPECT_NE(errors[0].find("no service point"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no service point"), std::string::npos) << errors[1];
}

}  // namespace
