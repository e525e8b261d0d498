// Release at once, no walk and no count.
#include "Game/Interaction/Gathering/Common/EmptyGatheringPlace.h"

namespace Game::Interaction::Gathering::Common {

bool EmptyGatheringPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
    return true;
}

bool EmptyGatheringPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    return false;
}

}  // namespace Game::Interaction::Gathering::Common
