// Service point base.
#include "Game/GameWorld/Service/ServicePoint.h"

namespace Game::GameWorld::Service {

// Keeps a point's visitor count and busy flag and announces them; before a state is bound, the
// count is kept only here.
void ServicePoint::SetVisitorCount(int count) {
    _visitorCount = count;
    if (_servicePointState) _servicePointState->SetVisitorCount(count);
    VisitorCountValueChanged.Raise();
}

void ServicePoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

}  // namespace Game::GameWorld::Service
