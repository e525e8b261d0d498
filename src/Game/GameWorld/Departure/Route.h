// One bus route of a departure point, run on the world clock: 70 world minutes before each departure it calls
// waiting visitors to its boarding place, 45 before it calls its bus, 20 before it sends the passengers to board,
// and at the departure it sends the bus away and reports the passengers and their ticket profit.
#pragma once

#include "Kelbo/Common/IOpenable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/System/WallClock.h"

namespace Game::Core::World {
class WorldTime;
}
namespace Game::Core::World::Departure {
class RouteState;
}
namespace Game::Core::World::Visitors {
class VisitorStateCollection;
}
namespace Game::GameWorld::Rooms::Content {
class RoomContent;
}

namespace Game::GameWorld::Departure {

class ActiveBus;
class BoardingPlace;

class Route : public Engine::Component, public virtual Kelbo::Common::IOpenable<> {
public:
    using RouteState = Core::World::Departure::RouteState;
    using RoomContent = Rooms::Content::RoomContent;

    // The last step done in the current cycle.
    enum class ActionType { Null = 0, Wait = 1, VisitorsCalled = 2, BusCalled = 3, VisitorsBoarding = 4 };

    struct TimePoints {
        Engine::Instant VisitorsCalled{};
        Engine::Instant BusCalled{};
        Engine::Instant VisitorsBoarding{};
        Engine::Instant Departure{};
    };

    static constexpr int VisitorsCalledMinutes = 70;
    static constexpr int BusCalledMinutes = 45;
    static constexpr int VisitorsBoardingMinutes = 20;

    // Raised once, when a closed route's state opens, with its open flag.
    Engine::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override;
    // Passengers and ticket profit of each departure.
    Engine::Event<int, double> Sent;

    // Binds the route to its state and the clock, computes the first departure strictly after the clock's time
    // and resumes a saved cycle. Throws std::invalid_argument for a cycle length that is not positive.
    void Init(RouteState& routeState, bool isActive, Core::World::WorldTime& worldTime,
              Core::World::Visitors::VisitorStateCollection& visitors);
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

    ActionType CurrentAction() const { return _actionType; }
    const TimePoints& CurrentTimePoints() const { return _timePoints; }
    RouteState* State() const { return _routeState; }

    // Scene data.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    void SetGeneralWaitingRoom(RoomContent* room) { _generalWaitingRoom = room; }
    void SetWaitingRoom(RoomContent* room) { _waitingRoom = room; }
    void SetActiveBus(ActiveBus* bus) { _activeBus = bus; }
    void SetBoardingPlace(BoardingPlace* place) { _boardingPlace = place; }
    RoomContent* GeneralWaitingRoom() const { return _generalWaitingRoom; }
    RoomContent* WaitingRoom() const { return _waitingRoom; }
    ActiveBus* Bus() const { return _activeBus; }
    BoardingPlace* Boarding() const { return _boardingPlace; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnMinuteChanged(int minute);
    void OnStateOpenChanged(bool isOpen);
    void SetStartDeptTime();
    void SetTimePoints(Engine::Instant departure);
    void SetStartActionType();
    void CallVisitors();
    enum class Take { Taken, Empty, Refused };
    Take TakeVisitor(RoomContent* room);
    void SendBus();
    Engine::Instant Now() const;
    Engine::Ticks Cycle() const;

    int _id = 0;
    RoomContent* _generalWaitingRoom = nullptr;
    RoomContent* _waitingRoom = nullptr;
    ActiveBus* _activeBus = nullptr;
    BoardingPlace* _boardingPlace = nullptr;

    Engine::Event<bool> _openChanged;
    bool _isActive = false;
    RouteState* _routeState = nullptr;
    Core::World::WorldTime* _worldTime = nullptr;
    ActionType _actionType = ActionType::Null;
    TimePoints _timePoints;
    Engine::ScopedConnection<int> _minuteChanged;
    Engine::ScopedConnection<bool> _stateOpenChanged;
};

}  // namespace Game::GameWorld::Departure
