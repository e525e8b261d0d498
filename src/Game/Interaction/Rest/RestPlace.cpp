// Seats offered in a shuffled order; the first open, busy seat gives a visitor back.
#include "Game/Interaction/Rest/RestPlace.h"

#include "Game/Improved/ImprovedState.h"
#include "Game/Interaction/Common/InteractionPoint.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Interaction::Rest {

using Game::Interaction::Common::InteractionPoint;

// Runs the seats of an improvable object. Init gives each seat the object's interaction time,
// connects the seats' events, and then opens the place and works out its busy state from the whole
// list. Both ways in go through Offer, which needs the place open and not busy, while
// TryGetVisitor takes a seated visitor back out.
void RestPlace::Init(Game::Improved::ImprovedState& state) {
    _improvedState = &state;
    // Connections of an earlier Init go first, so that a seat's event is not handled twice.
    _pointBusy.clear();
    _pointVisitorLeft.clear();
    for (InteractionPoint* point : _interactionPoints) {
        point->Init(state.InteractTime());
        _pointBusy.emplace_back(point->BusyChanged().Connect(this, &RestPlace::OnPointBusyChanged));
        _pointVisitorLeft.emplace_back(point->VisitorLeft().Connect(this, &RestPlace::OnPointVisitorLeft));
    }
    OpenWith(state);
    RecomputeBusy(_interactionPoints);
}

bool RestPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Offer(visitor, false);
}

bool RestPlace::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Offer(visitor, true);
}

bool RestPlace::Offer(Game::Visitors::Common::Visitor* visitor, bool load) {
    if (!IsOpen() || IsBusy()) return false;
    // Done in place, so the seat TryGetVisitor reaches first changes from one offer to the next.
    Kelbo::Common::Extensions::ListExtension::Shuffle(_interactionPoints);
    for (InteractionPoint* point : _interactionPoints)
        if (load ? point->TryLoadVisitor(visitor) : point->TryAddVisitor(visitor)) return true;
    return false;
}

// Does not ask whether the place itself is open, only the seat. The first open, busy seat settles
// the answer, even when it gives no visitor; with no such seat the result is false and visitor is
// null.
bool RestPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    for (InteractionPoint* point : _interactionPoints)
        if (point->IsOpen() && point->IsBusy()) return point->TryGetVisitor(visitor);
    return false;
}

void RestPlace::OnPointBusyChanged(bool) {
    RecomputeBusy(_interactionPoints);
}

void RestPlace::OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    // Handed to the place's own leave step, not raised here as an event.
    OnVisitorLeft(visitor);
}

}  // namespace Game::Interaction::Rest
