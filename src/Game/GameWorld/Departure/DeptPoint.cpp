// Binding a point's routes and relaying their departures.
#include "Game/GameWorld/Departure/DeptPoint.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/Departure/DeptPointState.h"
#include "Game/GameWorld/Departure/Route.h"

namespace Game::GameWorld::Departure {

// Matches each route to its state by id, starts it and passes its departures on through the
// point's own Sent. A point that is closed at Init also listens for its state to open, and the
// first change activates the routes. Routes must be set before Init, which is the only place they
// are bound.
void DeptPoint::Init(DeptPointState& state, Core::World::WorldTime& worldTime,
                     Core::World::Visitors::VisitorStateCollection& visitors) {
    _state = &state;
    // Old connections go first, so a repeated Init does not report one departure twice.
    _routeSent.clear();
    for (Route* route : _routes) {
        if (!route) continue;
        auto* routeState = state.Routes().GetItem(route->Id());
        if (!routeState)
            throw std::out_of_range("departure point " + std::to_string(state.Id()) + " has no route " +
                                    std::to_string(route->Id()) + " (object " + route->gameObject().Name() + ")");
        route->Init(*routeState, state.IsOpen(), worldTime, visitors);
        _routeSent.emplace_back(route->Sent.Connect(this, &DeptPoint::OnRouteSent));
    }
    _stateOpenChanged.Reset();
    if (!state.IsOpen()) _stateOpenChanged = state.OpenChanged.Connect(this, &DeptPoint::OnStateOpenChanged);
}

void DeptPoint::OnRouteSent(int passengers, double profit) { Sent.Raise(passengers, profit); }

void DeptPoint::OnStateOpenChanged(DeptPointState* /*state*/, bool /*isOpen*/) {
    _stateOpenChanged.Reset();
    // SetActive only sets a flag: a route idle in Null starts waiting once its current departure
    // time has passed and the next cycle's times are set.
    for (Route* route : _routes)
        if (route) route->SetActive(true);
}

void DeptPoint::OnDestroy() {
    _routeSent.clear();
    _stateOpenChanged.Reset();
}

}  // namespace Game::GameWorld::Departure
