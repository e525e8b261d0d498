// A service place and its points.
#include "Game/Core/World/Rooms/Service/ServicePlaceState.h"

namespace Game::Core::World::Rooms::Service {

// Ties a place to the points it owns: a change of the place's open flag is passed down to every
// point, and a service finished at a point is passed up as the place's own Serviced event.
ServicePlaceState::ServicePlaceState(const Game::Improved::Data::ImprovedStateData& stateData,
                                     const Game::Improved::Data::ImprovedConfig& config)
    : ImprovedState(stateData, config) {
    OpenChanged().Add(this, &ServicePlaceState::OnOpenChanged);
}

ServicePlaceState::~ServicePlaceState() {
    OpenChanged().Remove(this, &ServicePlaceState::OnOpenChanged);
    for (ServicePointState* point : _pointViews) point->Serviced.Remove(this, &ServicePlaceState::OnPointServiced);
}

ServicePointState& ServicePlaceState::AddPoint(std::unique_ptr<ServicePointState> point) {
    ServicePointState& added = *point;
    added.Serviced.Add(this, &ServicePlaceState::OnPointServiced);
    // OnOpenChanged reports later changes only, so a point added to an already open place has to
    // be given the current flag here.
    added.SetOpenState(IsOpen());
    _points.push_back(std::move(point));
    _pointViews.push_back(&added);
    return added;
}

void ServicePlaceState::OnOpenChanged(bool isOpen) {
    for (ServicePointState* point : _pointViews) point->SetOpenState(isOpen);
}

void ServicePlaceState::OnPointServiced() { Serviced.Raise(); }

}  // namespace Game::Core::World::Rooms::Service
