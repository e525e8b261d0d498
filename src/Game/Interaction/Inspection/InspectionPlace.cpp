// Spots offered in order; no take-out.
#include "Game/Interaction/Inspection/InspectionPlace.h"

#include <stdexcept>

#include "Game/Improved/ImprovedState.h"
#include "Game/Interaction/Common/InteractionPoint.h"

namespace Game::Interaction::Inspection {

using Game::Interaction::Common::InteractionPoint;

// Joins a list of spots into one place that follows an improvable object. Init must run first: it
// hands each spot the object's interaction time and connects its events, and from then on a spot's
// busy change leads to a recomputation over the whole list, while a leaving visitor is passed to
// OnVisitorLeft. Visitors come in through TryAddVisitor or TryLoadVisitor, which ask the spots in
// list order.
void InspectionPlace::Init(Game::Improved::ImprovedState& state) {
    _improvedState = &state;
    // Old connections are dropped first, so that a repeated Init does not leave a spot connected
    // twice.
    _pointBusy.clear();
    _pointVisitorLeft.clear();
    for (InteractionPoint* point : _interactionPoints) {
        point->Init(state.InteractTime());
        _pointBusy.emplace_back(point->BusyChanged().Connect(this, &InspectionPlace::OnPointBusyChanged));
        _pointVisitorLeft.emplace_back(point->VisitorLeft().Connect(this, &InspectionPlace::OnPointVisitorLeft));
    }
    OpenWith(state);
    RecomputeBusy(_interactionPoints);
}

bool InspectionPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (!IsOpen() || IsBusy()) return false;
    // A spot that refuses is passed over: if the first is taken and the second free, the visitor
    // goes to the second.
    for (InteractionPoint* point : _interactionPoints)
        if (point->TryAddVisitor(visitor)) return true;
    return false;
}

bool InspectionPlace::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (!IsOpen() || IsBusy()) return false;
    for (InteractionPoint* point : _interactionPoints)
        if (point->TryLoadVisitor(visitor)) return true;
    return false;
}

bool InspectionPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    // Nulled before the throw, so that a caller that catches it holds no stale pointer.
    visitor = nullptr;
    throw std::logic_error("an inspection place cannot give a visitor back");
}

// The flag is ignored, since one spot's state does not settle that of the place.
void InspectionPlace::OnPointBusyChanged(bool) {
    RecomputeBusy(_interactionPoints);
}

// Through the virtual step, so that a long inspection can send the visitor on to another spot.
void InspectionPlace::OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    OnVisitorLeft(visitor);
}

}  // namespace Game::Interaction::Inspection
