// Desks of a room.
#include "Game/GameWorld/Service/ServiceGroup.h"

#include <algorithm>
#include <stdexcept>

namespace Game::GameWorld::Service {

// Admits visitors to a room's desks and routes them from the gathering place to a desk. A visitor
// taken by TryAddVisitor goes to the gathering place; when that lets it go, the open desks are
// tried in turn, and a desk's departures are relayed outward. The busy flag is refreshed as a side
// effect of GetFreePlacesCount, which is why several callers ignore its result. Init has to run
// first, because it binds the desks and connects the handlers that move visitors along.
ServiceGroup::ServiceGroup(GatheringPlace* gatheringPlace, const std::vector<ServicePlace*>& servicePlaces)
    : _gatheringPlace(gatheringPlace) {
    SetServicePlaces(servicePlaces);
}

// Both lists are filled from the same argument, so index i names the same desk in each; Init
// counts over one and reads the other.
void ServiceGroup::SetServicePlaces(const std::vector<ServicePlace*>& servicePlaces) {
    _servicePlaces = servicePlaces;
    _servicePlaceRefs.assign(servicePlaces.begin(), servicePlaces.end());
}

std::vector<ServicePlace*> ServiceGroup::ServicePlaces() const {
    return _servicePlaces;
}
std::vector<ServicePlace*>::const_iterator ServiceGroup::begin() const {
    return _servicePlaces.begin();
}
std::vector<ServicePlace*>::const_iterator ServiceGroup::end() const {
    return _servicePlaces.end();
}

void ServiceGroup::Init(ServiceState& state) {
    GatheringPlace* gathering = _gatheringPlace.Get();
    if (!gathering) throw std::logic_error("A service group has no gathering place.");
    _state = &state;
    _gatheringVisitorLeft = gathering->VisitorLeft().Connect(this, &ServiceGroup::OnGatheringVisitorLeft);
    // Old connections are dropped first, so a second Init does not leave a desk reporting twice.
    _deskVisitorLeft.clear();
    _deskVisitorCount.clear();
    _deskOpenChanged.clear();
    for (std::size_t i = 0; i < _servicePlaces.size(); ++i) {
        ServicePlace* desk = _servicePlaceRefs[i].Get();
        if (!desk) throw std::logic_error("A service group lists a missing service place.");
        // Has to precede the IsOpen check below: a desk reads as closed until Init gives it a
        // state.
        desk->Init(state);
        _deskVisitorLeft.emplace_back(desk->VisitorLeft.Connect(this, &ServiceGroup::OnDeskVisitorLeft));
        _deskVisitorCount.emplace_back(
            desk->VisitorCountValueChanged.Connect(this, &ServiceGroup::OnDeskVisitorCountChanged));
        if (!desk->IsOpen())
            _deskOpenChanged.emplace_back(desk->OpenChanged().Connect(this, &ServiceGroup::OnClosedDeskOpenChanged));
    }
    GetFreePlacesCount();
}

int ServiceGroup::GetFreePlacesCount() {
    int free = 0;
    for (const auto& ref : _servicePlaceRefs)
        if (ServicePlace* desk = ref.Get()) free += desk->GetFreePlacesCount();
    // Each visitor still walking will need a desk place, so it is taken off in advance. With 3 and
    // 2 places free and 4 walking, 5 - 4 = 1 and the group is not busy; one more walker makes it 0
    // and busy.
    if (GatheringPlace* gathering = _gatheringPlace.Get()) free -= gathering->VisitorCount();
    SetIsBusy(free <= 0);
    return free;
}

bool ServiceGroup::TryAddVisitor(Visitor* visitor) {
    GatheringPlace* gathering = _gatheringPlace.Get();
    if (!gathering || GetFreePlacesCount() <= 0) return false;
    // A gathering place takes everyone; it may even let the visitor go before it returns.
    gathering->TryAddVisitor(visitor);
    // Counts again with the new visitor included, so the one who takes the last place turns the
    // busy flag on at once.
    GetFreePlacesCount();
    return true;
}

bool ServiceGroup::TryLoadVisitor(Visitor* visitor) {
    for (ServicePlace* desk : ChoiceOrder())
        if (desk->TryLoadVisitor(visitor)) return true;
    return false;
}

bool ServiceGroup::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    throw std::logic_error("ServiceGroup.TryGetVisitor is not implemented: nothing takes a visitor out of the desks.");
}

ServicePlace* ServiceGroup::GetServicePlace(int id) const {
    for (const auto& ref : _servicePlaceRefs)
        if (ServicePlace* desk = ref.Get(); desk && desk->Id() == id) return desk;
    return nullptr;
}

int ServiceGroup::VisitorCount() const {
    int count = 0;
    for (const auto& ref : _servicePlaceRefs)
        if (ServicePlace* desk = ref.Get()) count += desk->VisitorCount();
    return count;
}

void ServiceGroup::OnDestroy() {
    _gatheringVisitorLeft.Reset();
    _deskVisitorLeft.clear();
    _deskVisitorCount.clear();
    _deskOpenChanged.clear();
}

std::vector<ServicePlace*> ServiceGroup::ChoiceOrder() const {
    std::vector<ServicePlace*> open;
    for (const auto& ref : _servicePlaceRefs)
        if (ServicePlace* desk = ref.Get(); desk && desk->IsOpen()) open.push_back(desk);
    // The stable sort keeps list order on ties: desks with 2, 1 and 1 visitors are tried as
    // second, third, first.
    std::stable_sort(open.begin(), open.end(), [](const ServicePlace* a, const ServicePlace* b) {
        return a->VisitorCount() < b->VisitorCount();
    });
    return open;
}

void ServiceGroup::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void ServiceGroup::OnGatheringVisitorLeft(Visitor* visitor) {
    // The chosen desk may refuse (desks of different sizes); the other open desks are tried before the visitor
    // passes on unserved, so nobody is left standing outside every container.
    for (ServicePlace* desk : ChoiceOrder())
        if (desk->TryAddVisitor(visitor)) return;
    _visitorLeft.Raise(visitor);
}

void ServiceGroup::OnDeskVisitorLeft(Visitor* visitor) {
    // Recounted before the visitor is passed on, so VisitorLeft listeners read the refreshed busy
    // flag.
    GetFreePlacesCount();
    _visitorLeft.Raise(visitor);
}

void ServiceGroup::OnDeskVisitorCountChanged() {
    VisitorCountValueChanged.Raise();
}

void ServiceGroup::OnClosedDeskOpenChanged(bool) {
    GetFreePlacesCount();
}

}  // namespace Game::GameWorld::Service
