// The departure cycle of one route on the world clock, and its resume from a saved passenger count.
#include "Game/GameWorld/Departure/Route.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/Departure/RouteState.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/GameWorld/Departure/ActiveBus.h"
#include "Game/GameWorld/Departure/BoardingPlace.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/Visitors/Common/Visitor.h"

namespace Game::GameWorld::Departure {

namespace {

Engine::Ticks Minutes(int minutes) { return std::chrono::duration_cast<Engine::Ticks>(std::chrono::minutes(minutes)); }

}  // namespace

bool Route::IsOpen() const { return _routeState && _routeState->IsOpen(); }

void Route::Init(RouteState& routeState, bool isActive, Core::World::WorldTime& worldTime,
                 Core::World::Visitors::VisitorStateCollection& visitors) {
    if (routeState.Config().CycleDeptTime <= 0)
        throw std::invalid_argument("route " + std::to_string(routeState.Id()) +
                                    ": the departure cycle must be above 0 seconds");
    _routeState = &routeState;
    _worldTime = &worldTime;
    if (_boardingPlace) _boardingPlace->Init(routeState, visitors);
    _isActive = isActive;
    SetStartDeptTime();
    SetStartActionType();
    _stateOpenChanged.Reset();
    if (!routeState.IsOpen())
        _stateOpenChanged = routeState.OpenChanged.Connect(this, &Route::OnStateOpenChanged);
    if (IsActiveAndEnabled()) Subscribe();
}

void Route::OnEnable() {
    if (_worldTime) Subscribe();
}

void Route::OnDisable() { _minuteChanged.Reset(); }

void Route::Subscribe() {
    if (!_minuteChanged) _minuteChanged = _worldTime->MinuteChanged.Connect(this, &Route::OnMinuteChanged);
}

void Route::OnStateOpenChanged(bool isOpen) {
    _stateOpenChanged.Reset();
    _openChanged.Raise(isOpen);
}

Engine::Instant Route::Now() const { return _worldTime->Time(); }

Engine::Ticks Route::Cycle() const {
    return std::chrono::duration_cast<Engine::Ticks>(std::chrono::seconds(_routeState->Config().CycleDeptTime));
}

void Route::SetStartDeptTime() {
    const Engine::Instant now = Now();
    const auto midnight = std::chrono::time_point_cast<Engine::Ticks>(std::chrono::floor<std::chrono::days>(now));
    Engine::Instant departure =
        midnight + std::chrono::duration_cast<Engine::Ticks>(std::chrono::seconds(_routeState->Config().DeptTime));
    // Jump whole cycles rather than loop one by one: a departure time far in the past costs nothing.
    if (now >= departure) {
        const auto cycles = (now - departure) / Cycle() + 1;
        departure += Cycle() * cycles;
    }
    SetTimePoints(departure);
}

void Route::SetTimePoints(Engine::Instant departure) {
    _actionType = _isActive && IsOpen() ? ActionType::Wait : ActionType::Null;
    _timePoints.Departure = departure;
    _timePoints.VisitorsCalled = departure - Minutes(VisitorsCalledMinutes);
    _timePoints.BusCalled = departure - Minutes(BusCalledMinutes);
    _timePoints.VisitorsBoarding = departure - Minutes(VisitorsBoardingMinutes);
}

// The windows are tested from the latest back, so a route saved after its bus was called finds its bus at the bay,
// one saved while boarding keeps its saved passengers and is paid for them, and no bus appears before its call.
void Route::SetStartActionType() {
    const int saved = _routeState->VisitorCount();
    if (_boardingPlace) _boardingPlace->ClearBoarding();
    if (!_isActive || !IsOpen()) return;
    const Engine::Instant now = Now();
    const int busId = _routeState->Config().BusId;
    if (now >= _timePoints.VisitorsBoarding) {
        if (_activeBus) _activeBus->CreateOnWaitPoint(busId);
        if (_boardingPlace) _boardingPlace->SetVisitorCount(saved);
        _actionType = ActionType::VisitorsBoarding;
    } else if (now >= _timePoints.BusCalled) {
        if (_activeBus) _activeBus->CreateOnWaitPoint(busId);
        if (_boardingPlace) _boardingPlace->SetVisitorCount(saved);
        _actionType = ActionType::BusCalled;
    } else if (now >= _timePoints.VisitorsCalled) {
        if (_boardingPlace) _boardingPlace->SetVisitorCount(saved);
        _actionType = ActionType::VisitorsCalled;
    } else {
        _actionType = ActionType::Wait;
    }
}

void Route::OnMinuteChanged(int /*minute*/) {
    if (!_routeState) return;
    const Engine::Instant now = Now();
    if (!IsOpen() || _actionType == ActionType::Null) {
        if (now > _timePoints.Departure) SetTimePoints(_timePoints.Departure + Cycle());
        return;
    }
    switch (_actionType) {
        case ActionType::Wait:
            if (now >= _timePoints.VisitorsCalled) CallVisitors();
            break;
        case ActionType::VisitorsCalled:
            if (now >= _timePoints.BusCalled) {
                if (_activeBus) _activeBus->Call(_routeState->Config().BusId);
                _actionType = ActionType::BusCalled;
            }
            break;
        case ActionType::BusCalled:
            if (now >= _timePoints.VisitorsBoarding) {
                if (_boardingPlace) _boardingPlace->SendForBoarding();
                _actionType = ActionType::VisitorsBoarding;
            }
            break;
        case ActionType::VisitorsBoarding:
            if (now >= _timePoints.Departure) SendBus();
            break;
        case ActionType::Null:
            break;
    }
}

void Route::CallVisitors() {
    _actionType = ActionType::VisitorsCalled;
    if (!_boardingPlace) return;
    const int capacity = _routeState->Config().Capacity;
    while (true) {
        Take taken = TakeVisitor(_generalWaitingRoom);
        if (taken == Take::Empty) taken = TakeVisitor(_waitingRoom);
        if (taken != Take::Taken) break;
        // Tested after the visitor was added, so a capacity of 0 still takes one.
        if (_boardingPlace->VisitorCount() >= capacity) break;
    }
}

// One visitor out of the room onto the platform. A platform with no free spot stops the call: the visitor goes
// back into its room (or, if the room will not have it, back to the pool), uncounted and unpaid.
Route::Take Route::TakeVisitor(RoomContent* room) {
    if (!room) return Take::Empty;
    Visitors::Common::Visitor* visitor = nullptr;
    if (!room->TryGetVisitor(visitor) || !visitor) return Take::Empty;
    if (_boardingPlace->AddVisitor(visitor)) return Take::Taken;
    if (!room->TryAddVisitor(visitor)) visitor->Destroy();
    return Take::Refused;
}

void Route::SendBus() {
    const double profit = _boardingPlace ? _boardingPlace->GetProfit(_routeState->TicketPrice().Value()) : 0.0;
    Sent.Raise(_routeState->VisitorCount(), profit);
    if (_activeBus) _activeBus->Send();
    if (_boardingPlace) _boardingPlace->ClearBoarding();
    SetTimePoints(_timePoints.Departure + Cycle());
}

}  // namespace Game::GameWorld::Departure
