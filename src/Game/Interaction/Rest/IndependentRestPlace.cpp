// Seats of their own, offered in a shuffled order.
#include "Game/Interaction/Rest/IndependentRestPlace.h"

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Interaction::Rest {

using Game::Interaction::Common::InteractionPoint;

// Runs a set of seats without an improvable object behind them. Awake gives the seats a reference
// to this place's own _interactTime and connects their events, so it must run before visitors are
// offered. Adding and loading share Offer; seat changes come back through RecomputeBusy, and
// departures are passed on as VisitorLeft.
void IndependentRestPlace::Awake() {
    _pointBusy.clear();
    _pointVisitorLeft.clear();
    for (InteractionPoint* point : _interactionPoints) {
        point->Init(_interactTime);
        _pointBusy.emplace_back(point->BusyChanged().Connect(this, &IndependentRestPlace::OnPointBusyChanged));
        _pointVisitorLeft.emplace_back(point->VisitorLeft().Connect(this, &IndependentRestPlace::OnPointVisitorLeft));
    }
    RecomputeBusy();
}

bool IndependentRestPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Offer(visitor, false);
}

bool IndependentRestPlace::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Offer(visitor, true);
}

// The shuffle reorders the stored list, so it also changes which seat TryGetVisitor finds first.
// Seats that are taken are left to refuse by themselves.
bool IndependentRestPlace::Offer(Game::Visitors::Common::Visitor* visitor, bool load) {
    if (_isBusy) return false;
    Kelbo::Common::Extensions::ListExtension::Shuffle(_interactionPoints);
    for (InteractionPoint* point : _interactionPoints)
        if (load ? point->TryLoadVisitor(visitor) : point->TryAddVisitor(visitor)) return true;
    return false;
}

bool IndependentRestPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    for (InteractionPoint* point : _interactionPoints)
        if (point->IsOpen() && point->IsBusy()) return point->TryGetVisitor(visitor);
    return false;
}

// The place is busy only when no seat is free; with no seats at all it counts as busy.
void IndependentRestPlace::RecomputeBusy() {
    bool allBusy = true;
    for (const InteractionPoint* point : _interactionPoints)
        if (!point->IsBusy()) {
            allBusy = false;
            break;
        }
    // Raises only on a change: of three seats, the first two taken raise nothing, the third raises
    // true, and the first one freed raises false.
    if (_isBusy == allBusy) return;
    _isBusy = allBusy;
    _busyChanged.Raise(allBusy);
}

void IndependentRestPlace::OnPointBusyChanged(bool) {
    RecomputeBusy();
}

void IndependentRestPlace::OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    VisitorLeft.Raise(visitor);
}

}  // namespace Game::Interaction::Rest
