// The selected place's id and state.
#include "Game/Improved/ImprovedPlaceSelector.h"

#include "Game/Improved/ImprovedStateIncludable.h"

namespace Game::Improved {

// Both getters ask the bound place on every call and cache nothing, so a place set later through
// SetImprovedStateIncludable counts from the next call.
int ImprovedPlaceSelector::Id() const { return _improvedStateIncludable ? _improvedStateIncludable->Id() : 0; }

ImprovedState* ImprovedPlaceSelector::ImprovedState() const {
    return _improvedStateIncludable ? _improvedStateIncludable->ImprovedState() : nullptr;
}

}  // namespace Game::Improved
