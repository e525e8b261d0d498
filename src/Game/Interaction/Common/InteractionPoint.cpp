// Flags of a single-visitor point and the end of a visit.
#include "Game/Interaction/Common/InteractionPoint.h"

namespace Game::Interaction::Common {

void InteractionPoint::OnVisitorLeft() {
    Game::Visitors::Common::Visitor* visitor = _visitor;
    _visitorLeft.Raise(visitor);
    // A listener may have put a new visitor here while handling the event; that one stays.
    if (_visitor == visitor) {
        _visitor = nullptr;
        SetIsBusy(false);
    }
}

void InteractionPoint::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void InteractionPoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

}  // namespace Game::Interaction::Common
