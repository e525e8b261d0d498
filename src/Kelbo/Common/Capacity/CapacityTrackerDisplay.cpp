// Shows an int capacity tracker as "value/maximum".
#include "Kelbo/Common/Capacity/CapacityTrackerDisplay.h"

namespace Kelbo::Common::Capacity {

// Writes the tracker's text on enable and after each change of its value or maximum, and drops
// both subscriptions on disable. _isAttached keeps the subscriptions paired, so repeated enables
// or disables have no effect.
void CapacityTrackerDisplay::Init(ICapacityTrackable<int>* tracker) {
    // A display that is already showing moves its subscriptions to the new tracker.
    const bool wasAttached = _isAttached;
    // Must run before the pointer is replaced, because Detach unsubscribes through the old
    // tracker.
    Detach();
    _capacityTrackable = tracker;
    if (wasAttached) Attach();
}

void CapacityTrackerDisplay::OnEnable() { Attach(); }

void CapacityTrackerDisplay::OnDisable() { Detach(); }

void CapacityTrackerDisplay::Attach() {
    // With no tracker set, enabling does nothing and the flag stays false, so Detach never
    // dereferences null.
    if (!_capacityTrackable || _isAttached) return;
    // Changes made while disabled were not heard, so the text is rewritten here.
    Refresh();
    _capacityTrackable->ValueChanged().Add(this, &CapacityTrackerDisplay::OnValueChanged);
    _capacityTrackable->MaxValueChanged().Add(this, &CapacityTrackerDisplay::OnMaxValueChanged);
    _isAttached = true;
}

void CapacityTrackerDisplay::Detach() {
    if (!_isAttached) return;
    _capacityTrackable->ValueChanged().Remove(this, &CapacityTrackerDisplay::OnValueChanged);
    _capacityTrackable->MaxValueChanged().Remove(this, &CapacityTrackerDisplay::OnMaxValueChanged);
    _isAttached = false;
}

void CapacityTrackerDisplay::Refresh() {
    if (ITextTarget* display = _capacityDisplay.Get()) display->SetValue(_capacityTrackable->ToString());
}

void CapacityTrackerDisplay::OnValueChanged(int) { Refresh(); }
void CapacityTrackerDisplay::OnMaxValueChanged(int) { Refresh(); }

}  // namespace Kelbo::Common::Capacity
