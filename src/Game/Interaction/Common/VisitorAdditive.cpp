// The busy flag of a visitor container.
#include "Game/Interaction/Common/VisitorAdditive.h"

namespace Game::Interaction::Common {

void VisitorAdditive::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

}  // namespace Game::Interaction::Common
