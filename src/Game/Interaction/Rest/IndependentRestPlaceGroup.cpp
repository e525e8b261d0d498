// A shuffled choice among independent rest places.
#include "Game/Interaction/Rest/IndependentRestPlaceGroup.h"

#include "Game/Interaction/Rest/IndependentRestPlace.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Interaction::Rest {

// Stacks the seat logic one level higher: its members are whole rest places, each with its own
// seats and busy state. Awake connects to them and computes the first busy state; a place that
// changes later is caught through its BusyChanged. Visitors go down through Offer, and departures
// come up as VisitorLeft.
void IndependentRestPlaceGroup::Awake() {
    _placeBusy.clear();
    _placeVisitorLeft.clear();
    for (IndependentRestPlace* place : _places) {
        _placeBusy.emplace_back(place->BusyChanged().Connect(this, &IndependentRestPlaceGroup::OnPlaceBusyChanged));
        _placeVisitorLeft.emplace_back(
            place->VisitorLeft.Connect(this, &IndependentRestPlaceGroup::OnPlaceVisitorLeft));
    }
    RecomputeBusy();
}

bool IndependentRestPlaceGroup::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Offer(visitor, false);
}

bool IndependentRestPlaceGroup::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Offer(visitor, true);
}

// Only the places are shuffled here; the chosen place then shuffles its seats in its own Offer. A
// busy place refuses by itself, so the loop does not check for it.
bool IndependentRestPlaceGroup::Offer(Game::Visitors::Common::Visitor* visitor, bool load) {
    if (_isBusy) return false;
    Kelbo::Common::Extensions::ListExtension::Shuffle(_places);
    for (IndependentRestPlace* place : _places)
        if (load ? place->TryLoadVisitor(visitor) : place->TryAddVisitor(visitor)) return true;
    return false;
}

bool IndependentRestPlaceGroup::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    for (IndependentRestPlace* place : _places)
        if (place->TryGetVisitor(visitor)) return true;
    return false;
}

// With places of two seats and one seat, filling the single seat leaves the group free; it turns
// busy once the other two are taken as well. A group without places counts as busy.
void IndependentRestPlaceGroup::RecomputeBusy() {
    bool allBusy = true;
    for (const IndependentRestPlace* place : _places)
        if (!place->IsBusy()) {
            allBusy = false;
            break;
        }
    if (_isBusy == allBusy) return;
    _isBusy = allBusy;
    _busyChanged.Raise(allBusy);
}

void IndependentRestPlaceGroup::OnPlaceBusyChanged(bool) {
    RecomputeBusy();
}

void IndependentRestPlaceGroup::OnPlaceVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    VisitorLeft.Raise(visitor);
}

}  // namespace Game::Interaction::Rest
