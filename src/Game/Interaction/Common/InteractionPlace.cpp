// Open and busy flags of interaction places, and opening with the bound object.
#include "Game/Interaction/Common/InteractionPlace.h"

#include "Game/Improved/ImprovedState.h"

namespace Game::Interaction::Common {

// Passes visitor events on and drives the open and busy flags, which raise their events only on a
// change. The open flag follows the bound state just once, through a subscription dropped at the
// first opening.
void InteractionPlace::OnVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

void InteractionPlace::OnVisitorTakenAway(Game::Visitors::Common::Visitor* visitor) {
    _visitorTakenAway.Raise(visitor);
}

void InteractionPlace::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void InteractionPlace::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void InteractionPlace::OpenWith(Game::Improved::ImprovedState& state) {
    // Drops the subscription left by an earlier call, so the place waits on one state at most.
    _stateOpening = Engine::ScopedConnection<bool>();
    if (state.IsOpen()) {
        SetIsOpen(true);
        return;
    }
    _stateOpening = state.OpenChanged().Connect(this, &InteractionPlace::OnStateOpenChanged);
}

void InteractionPlace::OnStateOpenChanged(bool isOpen) {
    if (!isOpen) return;
    // Dropped before the place announces its opening, so later changes of the state no longer
    // reach it.
    _stateOpening = Engine::ScopedConnection<bool>();
    SetIsOpen(true);
}

}  // namespace Game::Interaction::Common
