// The place that takes no one.
#include "Game/Interaction/Common/EmptyInteractionPlace.h"

namespace Game::Interaction::Common {

// Keeps a slot occupied without letting a visitor in: every request is refused, and the busy flag
// goes up before the opening, so whoever hears the place open already finds it busy.
void EmptyInteractionPlace::Init(Game::Improved::ImprovedState& state) {
    _improvedState = &state;
    SetIsBusy(true);
    OpenWith(state);
}

bool EmptyInteractionPlace::TryAddVisitor(Game::Visitors::Common::Visitor*) {
    return false;
}

bool EmptyInteractionPlace::TryLoadVisitor(Game::Visitors::Common::Visitor*) {
    return false;
}

bool EmptyInteractionPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    return false;
}

}  // namespace Game::Interaction::Common
