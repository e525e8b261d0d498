// Open flag that tells listeners when it changes; rooms and improvable objects build on it.
#include "Kelbo/Common/Openable.h"

namespace Kelbo::Common {

void Openable::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

}  // namespace Kelbo::Common
