// Services per minute of a room.
#include "Game/Core/World/Rooms/Service/ServiceFlow.h"

#include "Game/Core/World/Rooms/Service/ServicePlaceState.h"

namespace Game::Core::World::Rooms::Service {

ServiceFlow::ServiceFlow(std::vector<ServicePlaceState*> places) : _places(std::move(places)) {
    for (ServicePlaceState* place : _places)
        place->InteractTime().ValueChanged().Add(this, &ServiceFlow::OnInteractTimeChanged);
    Recalculate();
}

ServiceFlow::~ServiceFlow() {
    for (ServicePlaceState* place : _places)
        place->InteractTime().ValueChanged().Remove(this, &ServiceFlow::OnInteractTimeChanged);
}

void ServiceFlow::OnInteractTimeChanged(double) { Recalculate(); }

void ServiceFlow::Recalculate() {
    double flow = 0.0;
    for (ServicePlaceState* place : _places) {
        if (place->LevelValue() <= 0) continue;
        const double time = place->InteractTime().Value();
        // A time of 0 or less would make the flow, and every profit per hour built on it, infinite.
        if (time > 0.0) flow += _secondsPerMinute / time;
    }
    _value = flow;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Rooms::Service
