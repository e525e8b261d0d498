// Vehicle ways and bus handling: two vehicles on one way each end on their own; a missing vehicle or bus does
// nothing; a route's bus never doubles.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameWorld/Departure/DepartureWorld.h"

namespace DepartureTests {
namespace {

using Game::GameWorld::Buses::Bus;
using Game::GameWorld::Buses::ISplineMovable;
using Game::VehiclesWays::SingleVehicleWay;

class VehicleWayTest : public DepartureWorld {
protected:
    // Makes a bus outside the pool with a speed of its own. The mover is added before the bus that
    // is moved by it.
    Bus* MakeBus(const std::string& name, float speed) {
        Engine::GameObject* o = runtime.CreateObject(name);
        o->AddComponent<Engine::SplineMover>()->SetSpeed(speed);
        return o->AddComponent<Bus>();
    }
};

TEST_F(VehicleWayTest, ASecondVehicleDoesNotMakeTheWayForgetTheFirst) {
    auto* way = runtime.CreateObject("Way")->AddComponent<SingleVehicleWay>();
    // Speed 0 in the data keeps each bus's own speed.
    way->SetMovementData({Way("Path", {{0, 0, 0}, {40, 0, 0}}), false, 0.0f, Engine::Ease::Linear});
    std::vector<bool> busy;
    std::vector<ISplineMovable*> ended;
    way->BusyChanged().Add([&](bool b) { busy.push_back(b); });
    way->MoveEnded().Add([&](ISplineMovable* v) { ended.push_back(v); });

    // On the 40 unit path the fast bus, at four times the speed, ends well before the slow one, so
    // there is a moment with just one vehicle left.
    Bus* slow = MakeBus("Slow", 10.0f);
    Bus* fast = MakeBus("Fast", 40.0f);
    way->AddSplineMovable(slow);
    way->AddSplineMovable(fast);
    EXPECT_EQ(busy, std::vector<bool>{true}) << "raised only on change";
    // The way names the vehicle added last; when that one ends, it names the one still moving, and
    // null once both are done.
    EXPECT_EQ(way->SplineMovable(), fast);

    ASSERT_GE(StepUntil([&] { return !ended.empty(); }, 100), 0);
    EXPECT_EQ(ended, std::vector<ISplineMovable*>{fast});
    EXPECT_TRUE(way->IsBusy()) << "the slow bus is still on the way";
    EXPECT_EQ(way->SplineMovable(), slow);

    ASSERT_GE(StepUntil([&] { return ended.size() == 2; }, 100), 0);
    EXPECT_EQ(ended[1], slow);
    EXPECT_FALSE(way->IsBusy());
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(way->SplineMovable(), nullptr);
}

TEST_F(VehicleWayTest, NoVehicleAndNoBusDoNothing) {
    auto* way = runtime.CreateObject("Way")->AddComponent<SingleVehicleWay>();
    way->AddSplineMovable(nullptr);
    EXPECT_FALSE(way->IsBusy());

    // Needed before bus is used, since Start creates it. At 8:00 the next departure is 10:00 and
    // its first step comes at 8:50, so the route does nothing of its own during the test.
    Start(8, 0);
    bus->Send();
    EXPECT_EQ(bus->LeavingCount(), 0);
    EXPECT_EQ(PooledBusesOut(), 0);
}

TEST_F(VehicleWayTest, ARouteHoldsOneBusAndAnUnknownModelFallsBackToTheFirst) {
    Start(8, 0);
    // There is no model 3, so the creator gives the first in its list, bus 1.
    bus->Call(3);
    ASSERT_NE(bus->CurrentBus(), nullptr);
    EXPECT_EQ(bus->CurrentBus()->Id(), 1);
    // Replaces the bus that was just called: the count of 1 shows that the old one was returned
    // before or with the new one. The new bus is placed at the bay and so is not arriving.
    bus->CreateOnWaitPoint(2);
    EXPECT_EQ(PooledBusesOut(), 1) << "the first bus went back to its pool";
    EXPECT_EQ(bus->CurrentBus()->Id(), 2);
    EXPECT_FALSE(bus->IsArriving());
}

}  // namespace
}  // namespace DepartureTests
