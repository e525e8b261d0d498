// Open and busy flags of a place, each announced when it changes.
#include "Kelbo/Common/Occupied/Occupied.h"

namespace Kelbo::Common::Occupied {

void Occupied::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void Occupied::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) return;
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

}  // namespace Kelbo::Common::Occupied
