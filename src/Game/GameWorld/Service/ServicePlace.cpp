// Desk.
#include "Game/GameWorld/Service/ServicePlace.h"

#include <stdexcept>
#include <string>

#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::GameWorld::Service {

// Binds a desk to its state in the room's service and spreads visitors over its points. A new or
// restored visitor is offered to the points in shuffled order until one accepts, while counts are
// summed over the points on demand. Init looks up the states and connects the events; from then on
// whatever a point or the place state raises is passed on through the desk's own events, so the
// group listens to desks alone.
ServicePlace::ServicePlace(int id, const std::vector<ServicePoint*>& points) : _id(id) {
    SetPoints(points);
}

void ServicePlace::SetPoints(const std::vector<ServicePoint*>& points) {
    _points.clear();
    for (ServicePoint* point : points) _points.emplace_back(point);
}

std::vector<ServicePoint*> ServicePlace::Points() const {
    std::vector<ServicePoint*> points;
    for (const auto& point : _points)
        if (ServicePoint* p = point.Get()) points.push_back(p);
    return points;
}

void ServicePlace::Init(ServiceState& serviceState) {
    PlaceState* state = serviceState.GetItem(_id);
    if (!state) throw std::out_of_range("The room's service has no place " + std::to_string(_id) + ".");
    // From here on IsOpen answers from the place state; before this it is false.
    SetImprovedState(state);
    _stateOpenChanged = state->OpenChanged().Connect(this, &ServicePlace::OnStateOpenChanged);
    _pointVisitorLeft.clear();
    _pointVisitorCount.clear();
    for (const auto& ref : _points) {
        ServicePoint* point = ref.Get();
        if (!point) throw std::logic_error("The service place " + std::to_string(_id) + " lists a missing point.");
        // Point ids are looked up in the whole room's service, not within this desk, so two desks
        // must not reuse an id for different points.
        point->Init(serviceState.GetPointItem(point->Id()));
        _pointVisitorLeft.emplace_back(point->VisitorLeft().Connect(this, &ServicePlace::OnPointVisitorLeft));
        _pointVisitorCount.emplace_back(
            point->VisitorCountValueChanged.Connect(this, &ServicePlace::OnPointVisitorCountChanged));
    }
}

bool ServicePlace::TryAddVisitor(Visitor* visitor) {
    // Without the shuffle the first point in the list would get every visitor it had room for.
    Kelbo::Common::Extensions::ListExtension::Shuffle(_points);
    for (const auto& point : _points)
        if (ServicePoint* p = point.Get(); p && p->TryAddVisitor(visitor)) return true;
    return false;
}

bool ServicePlace::TryLoadVisitor(Visitor* visitor) {
    Kelbo::Common::Extensions::ListExtension::Shuffle(_points);
    for (const auto& point : _points)
        if (ServicePoint* p = point.Get(); p && p->TryLoadVisitor(visitor)) return true;
    return false;
}

int ServicePlace::GetFreePlacesCount() const {
    int free = 0;
    // Each point answers for its own state: of three single points, one occupied, one closed and
    // one free, the sum is 0 + 0 + 1 = 1.
    for (const auto& point : _points)
        if (ServicePoint* p = point.Get()) free += p->GetFreePlacesCount();
    return free;
}

int ServicePlace::VisitorCount() const {
    int count = 0;
    for (const auto& point : _points)
        if (ServicePoint* p = point.Get()) count += p->VisitorCount();
    return count;
}

ServicePoint& ServicePlace::GetPointById(int id) const {
    for (const auto& point : _points)
        if (ServicePoint* p = point.Get(); p && p->Id() == id) return *p;
    // The result is a reference, so there is no null to return for an unknown id.
    throw std::out_of_range("The service place " + std::to_string(_id) + " has no point " + std::to_string(id) + ".");
}

void ServicePlace::OnDestroy() {
    _stateOpenChanged.Reset();
    _pointVisitorLeft.clear();
    _pointVisitorCount.clear();
}

void ServicePlace::OnPointVisitorLeft(Visitor* visitor) {
    VisitorLeft.Raise(visitor);
}

void ServicePlace::OnPointVisitorCountChanged() {
    VisitorCountValueChanged.Raise();
}

void ServicePlace::OnStateOpenChanged(bool isOpen) {
    // Raising the desk's own event lets listeners connect before Init has found the place state.
    _openChanged.Raise(isOpen);
}

}  // namespace Game::GameWorld::Service
