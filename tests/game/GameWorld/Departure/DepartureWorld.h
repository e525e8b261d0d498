// The world of the departure tests: the visitor world with a heartbeat and a world clock at a chosen time, the
// content's visitor kinds, one route built in code (two waiting rooms holding visitors, a platform with its wait
// spots and bus door, a bus bay with its ways in and out) and a bus pool of two models.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Departure/RouteState.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/GameWorld/Buses/Bus.h"
#include "Game/GameWorld/Buses/BusCreator.h"
#include "Game/GameWorld/Departure/ActiveBus.h"
#include "Game/GameWorld/Departure/BoardingPlace.h"
#include "Game/GameWorld/Departure/Route.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Interaction/Gathering/EntryPointGroup.h"
#include "Game/Interaction/Wait/WaitPlace.h"
#include "Game/Interaction/Wait/WaitPoint.h"
#include "Game/VehiclesWays/SingleVehicleWay.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/ObjectPool.h"
#include "engine/World/SplineMover.h"
#include "game/Support/WorldFixture.h"

namespace DepartureTests {

using Game::Core::World::WorldTime;
using Game::Core::World::Departure::RouteState;
using Game::GameWorld::Departure::ActiveBus;
using Game::GameWorld::Departure::BoardingPlace;
using Game::GameWorld::Departure::Route;
using Game::Visitors::Common::Visitor;

// A waiting room's content reduced to a line of seated visitors: given out first in, taken back unless full.
class FakeRoomContent : public Game::GameWorld::Rooms::Content::RoomContent {
public:
    Engine::Sink<Visitor*>& VisitorLeft() override { return _left; }
    Engine::Sink<Visitor*>& VisitorTakenAway() override { return _takenAway; }
    Engine::Sink<>& PlaceCountValueChanged() override { return _placeCount; }
    void Init(ContentState&) override {}
    // A capacity of 0 makes the room full from the start. The size is cast to int so that the
    // comparison stays signed.
    bool IsFree() const override { return static_cast<int>(seated.size()) < capacity; }
    // Goes below zero when the line is longer than the capacity, which can happen because Seat
    // pushes into the line without asking IsFree.
    int GetFreePlacesCount() const override { return capacity - static_cast<int>(seated.size()); }
    // Adds at the back while TryGetVisitor takes from the front, so a visitor who is taken out and
    // then given back stands behind those who were not called. A full room leaves the line
    // unchanged and answers false.
    bool TryAddVisitor(Visitor* visitor) override {
        if (!IsFree()) return false;
        seated.push_back(visitor);
        return true;
    }
    bool TryLoadVisitor(Visitor* visitor) override { return TryAddVisitor(visitor); }
    // The result is cleared before the emptiness check, so a caller that gets false holds null and
    // not a pointer from an earlier call.
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        if (seated.empty()) return false;
        visitor = seated.front();
        seated.pop_front();
        return true;
    }

    // The pointers are not owned: clearing or popping the line leaves the visitors themselves
    // alive. It is public so that tests can fill it and look at the order directly.
    std::deque<Visitor*> seated;
    int capacity = 100;

private:
    Engine::Event<Visitor*> _left, _takenAway;
    Engine::Event<> _placeCount;
};

// The defaults give departures at 10:00, 12:00, 14:00 and so on: 36000 seconds is 10 hours into
// the day and 7200 is the step between two departures. A test changes just the fields it is about
// and passes the setup to Start.
struct RouteSetup {
    int deptTime = 36000;  // 10:00
    int cycle = 7200;      // two hours
    int capacity = 3;
    double ticketPrice = 10.0;
    bool isOpen = true;
    int savedVisitorCount = 0;
    // More spots than the default capacity of 3, so the capacity is what limits a call unless a
    // test turns this round, as the full platform test does with 2 spots for a capacity of 5.
    int waitSpots = 6;
    // Must be one of the ids that BuildBuses gives a template, 1 or 2, for the route to get the
    // bus it asks for.
    int busId = 1;
};

// The constructor prepares what does not depend on a setup: heartbeat, visitor kinds, visitor
// templates and bus pool. The clock, the route state, the rooms and the route come from Start, so
// the pointers to them are null until a test has called it. Tests then seat visitors, step the
// clock and read the route, its bus and the sent list.
class DepartureWorld : public TestSupport::WorldTest {
protected:
    // Frames of 0.1 s: a world minute is 10 frames.
    DepartureWorld() : WorldTest({.delta = 0.1}, {120, 120}) {
        ticker = runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        kinds = std::make_unique<Game::Core::World::Visitors::VisitorStateCollection>(
            Game::Core::World::Visitors::Data::VisitorStateCollectionData{});
        // The template name is the kind's id as text. Seat passes the same text to SpawnVisitor
        // and the tests count spawned visitors by it, so name and id have to stay equal.
        AddVisitorTemplate("1", {.id = 1, .speed = 6.0f});
        AddVisitorTemplate("6", {.id = 6, .speed = 6.0f});
        BuildBuses();
    }

    // The date is fixed and just the hour and minute vary, with zero seconds, so a start at 10:00
    // falls exactly on the minute.
    static Game::Core::World::Data::WorldTimeStateData At(int hour, int minute) {
        return {WorldTime::ToStateValue(Engine::CivilTime{2024, 3, 1, hour, minute, 0, 0})};
    }

    // The world clock, started at the time; the route bound to a state of the setup.
    void Start(int hour, int minute, const RouteSetup& setup = {}) {
        // The clock is created here but started at the end of the method, so that the route is
        // built and bound before world time moves on.
        clock = std::make_unique<WorldTime>(At(hour, minute));
        Game::Core::World::Departure::Data::RouteConfig config;
        config.Id = 1;
        config.IsOpen = setup.isOpen;
        config.OpenPrice = 100;
        config.DeptTime = setup.deptTime;
        config.CycleDeptTime = setup.cycle;
        config.BusId = setup.busId;
        config.Capacity = setup.capacity;
        config.TicketPrice = setup.ticketPrice;
        Game::Core::World::Departure::Data::RouteStateData data;
        // The same id as in the config above and in route->SetId in BuildRoute; the three belong
        // together.
        data.Id = 1;
        data.VisitorCount = setup.savedVisitorCount;
        state = std::make_unique<RouteState>(data, config);
        BuildRoute(setup.waitSpots);
        // Connected before Init, so a departure raised at any point from the binding onwards lands
        // in the list.
        route->Sent.Add([this](int count, double profit) { sent.push_back({count, profit}); });
        route->Init(*state, true, *clock, *kinds);
        clock->Start();
    }

    // Seats a visitor of the kind in the room.
    Visitor* Seat(FakeRoomContent& room, const std::string& kind) {
        // The room must exist already, so Start comes before the first Seat. The visitor goes
        // straight into the line, past TryAddVisitor, and the room's capacity is not checked.
        Visitor* v = SpawnVisitor(kind, {0, 0, -20});
        room.seated.push_back(v);
        return v;
    }

    // Steps until the world clock shows hour:minute (at most a day of world time).
    void StepTo(int hour, int minute) {
        // A world minute is 10 frames, so 24 * 60 * 10 = 14400 frames cover one day. StepUntil
        // gives a negative number when the time is never reached. The fatal assertion leaves just
        // this helper; the calling test carries on after it.
        ASSERT_GE(StepUntil([&] { return clock->Hour() == hour && clock->Minute() == minute; }, 24 * 60 * 10), 0)
            << "the clock never showed " << hour << ":" << minute;
    }

    // Makes one parent with a child for each point, in the order of the list; "In" with three
    // points gets the children InP0, InP1 and InP2. The parent's transform stands for the whole
    // path in the movement data.
    Engine::Transform* Way(const std::string& name, std::vector<Engine::Vector3> points) {
        Engine::GameObject* way = runtime.CreateObject(name);
        for (std::size_t i = 0; i < points.size(); ++i) {
            Engine::GameObject* p = runtime.CreateObject(name + "P" + std::to_string(i), way);
            p->transform().SetPosition(points[i]);
        }
        return &way->transform();
    }

    // Counts both models, so a test sees a second bus whichever model it is. A bus that is driving
    // away still counts until it is back in the pool.
    int PooledBusesOut() const { return pool->SpawnedCount("1") + pool->SpawnedCount("2"); }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    std::unique_ptr<Game::Core::World::Visitors::VisitorStateCollection> kinds;
    std::unique_ptr<WorldTime> clock;
    std::unique_ptr<RouteState> state;
    Engine::ObjectPool* pool = nullptr;
    FakeRoomContent* generalRoom = nullptr;
    FakeRoomContent* ownRoom = nullptr;
    Route* route = nullptr;
    BoardingPlace* boarding = nullptr;
    ActiveBus* bus = nullptr;
    Game::Interaction::Wait::WaitPlace* waitPlace = nullptr;
    Engine::Transform* waitPoint = nullptr;
    // One entry for each departure the route reports, in order: the number of passengers and the
    // profit.
    std::vector<std::pair<int, double>> sent;

private:
    void BuildBuses() {
        Engine::GameObject* buses = runtime.CreateObject("Buses");
        pool = buses->AddComponent<Engine::ObjectPool>();
        for (int id : {1, 2}) {
            // The id is captured by value because the factory outlives this pass of the loop. The
            // template is stored under the id as text, the key that PooledBusesOut asks for.
            pool->AddTemplate(std::to_string(id), [id](Engine::GameObject& parent) {
                Engine::GameObject* o = Engine::CreateObject("Bus" + std::to_string(id), &parent);
                o->AddComponent<Engine::SplineMover>()->SetSpeed(20.0f);
                o->AddComponent<Game::GameWorld::Buses::Bus>()->SetId(id);
                return o;
            });
        }
        auto* creator = buses->AddComponent<Game::GameWorld::Buses::BusCreator>();
        creator->SetPool(pool);
        // The order matters: a model that is not in the list falls back to the first, so a call
        // for bus 3 brings bus 1.
        creator->SetBusTemplates({1, 2});
    }

    void BuildRoute(int waitSpots) {
        using namespace Game::Interaction;
        generalRoom = runtime.CreateObject("MainWaitingRoom")->AddComponent<FakeRoomContent>();
        ownRoom = runtime.CreateObject("PlatformWaitingRoom")->AddComponent<FakeRoomContent>();

        Engine::GameObject* platform = runtime.CreateObject("Platform");
        // Inactive while its spots, wait place and door are attached and given their references;
        // it is switched on at the end of the method, when they are all in place.
        platform->SetActive(false);
        std::vector<Wait::WaitPoint*> spots;
        for (int i = 0; i < waitSpots; ++i) {
            Engine::GameObject* s = runtime.CreateObject("Spot" + std::to_string(i), platform);
            // The spots stand in a row one unit apart, from x = -3: six of them reach x = 2. The
            // row lies at z = 10, short of the door at z = 14, so boarding visitors have a way to
            // walk.
            s->transform().SetPosition({static_cast<float>(i) - 3.0f, 0, 10});
            spots.push_back(s->AddComponent<Wait::WaitPoint>());
        }
        waitPlace = platform->AddComponent<Wait::WaitPlace>();
        waitPlace->SetPoints(spots);
        Engine::GameObject* door = runtime.CreateObject("Door", platform);
        door->transform().SetPosition({0, 0, 14});
        auto* doorPlace = door->AddComponent<Gathering::CircleGatheringPlace>();
        doorPlace->SetTargetPoint(&door->transform());
        doorPlace->SetTargetDistance(1.0f);
        auto* loadPoints = platform->AddComponent<Gathering::EntryPointGroup>();
        loadPoints->SetPlaces({doorPlace});

        Engine::GameObject* bay = runtime.CreateObject("BusBay");
        Engine::GameObject* spawn = runtime.CreateObject("Spawn", bay);
        // The same point as the start of the arrival path below; move both together.
        spawn->transform().SetPosition({-50, 0, 17});
        Engine::GameObject* wait = runtime.CreateObject("WaitPoint", bay);
        // The arrival path ends here and the departure path begins here. The tests compare the
        // bus's position with this transform to within 0.01, so the three have to agree.
        wait->transform().SetPosition({0, 0, 16});
        wait->transform().SetRotation(Engine::Quaternion::Euler({0, 90, 0}));
        waitPoint = &wait->transform();
        auto* startWay = runtime.CreateObject("ArrivalWay")->AddComponent<Game::VehiclesWays::SingleVehicleWay>();
        startWay->SetMovementData({Way("In", {{-50, 0, 17}, {-10, 0, 17}, {0, 0, 16}}), false, 20.0f,
                                   Engine::Ease::OutQuad});
        auto* endWay = runtime.CreateObject("DepartureWay")->AddComponent<Game::VehiclesWays::SingleVehicleWay>();
        endWay->SetMovementData({Way("Out", {{0, 0, 16}, {10, 0, 17}, {50, 0, 17}}), false, 20.0f,
                                 Engine::Ease::InQuad});

        Engine::GameObject* routeObject = runtime.CreateObject("Route1");
        // Kept inactive like the platform, so that the route, its bus and its boarding place are
        // switched on with their references already set.
        routeObject->SetActive(false);
        bus = routeObject->AddComponent<ActiveBus>();
        bus->SetParentTrain(bay);
        bus->SetSpawnPoint(&spawn->transform());
        bus->SetWaitPoint(waitPoint);
        bus->SetStartWay(startWay);
        bus->SetEndWay(endWay);
        boarding = routeObject->AddComponent<BoardingPlace>();
        boarding->SetWaitPlace(waitPlace);
        boarding->SetLoadPoints(loadPoints);
        route = routeObject->AddComponent<Route>();
        route->SetId(1);
        route->SetGeneralWaitingRoom(generalRoom);
        route->SetWaitingRoom(ownRoom);
        route->SetActiveBus(bus);
        route->SetBoardingPlace(boarding);
        // The platform goes first, so its wait place and door are active by the time the route's
        // own components are.
        platform->SetActive(true);
        routeObject->SetActive(true);
    }
};

}  // namespace DepartureTests
