// Start on select, stop on deselect.
#include "Game/Improved/ImprovedSelectorAnimation.h"

#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Kelbo/Animations/Common/IAnimation.h"

namespace Game::Improved {

// Ties the animation to the selector's two events for as long as the component is enabled. The
// current selection is not queried on enabling, so a place selected earlier starts its animation
// only at the next Selected.
void ImprovedSelectorAnimation::OnEnable() {
    if (!_selector) return;
    _selected = _selector->Selected.Connect(this, &ImprovedSelectorAnimation::OnSelected);
    _deselected = _selector->Deselected.Connect(this, &ImprovedSelectorAnimation::OnDeselected);
}

void ImprovedSelectorAnimation::OnDisable() {
    // Dropping the connections does not touch the animation itself; StopAnimation is called only
    // from OnDeselected.
    _selected.Reset();
    _deselected.Reset();
}

void ImprovedSelectorAnimation::OnSelected() {
    if (_contentAnimation) _contentAnimation->StartAnimation();
}

void ImprovedSelectorAnimation::OnDeselected() {
    if (_contentAnimation) _contentAnimation->StopAnimation();
}

}  // namespace Game::Improved
