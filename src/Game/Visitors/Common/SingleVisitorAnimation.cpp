// A still animation takes the setting once.
#include "Game/Visitors/Common/SingleVisitorAnimation.h"

#include "Game/Visitors/Common/VisitorsAnimatorHandler.h"

namespace Game::Visitors::Common {

// Registers the part with the handler, so later toggles reach SetActive as well, then applies the
// current value; without a handler the animator stays untouched.
void SingleVisitorAnimation::SetActive(bool isActive) {
    Apply(_animator, isActive);
}

void SingleVisitorAnimation::Start() {
    if (VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance()) {
        handler->Add(this);
        SetActive(handler->IsActive());
    }
}

}  // namespace Game::Visitors::Common
