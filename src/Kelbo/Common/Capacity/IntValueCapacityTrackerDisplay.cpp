// Shows a capacity tracker over two observable ints as "value/maximum".
#include "Kelbo/Common/Capacity/IntValueCapacityTrackerDisplay.h"

namespace Kelbo::Common::Capacity {

// Writes the tracker's text into the display once on attaching, then again whenever the value or
// the maximum reports a change. OnEnable and OnDisable drive Attach and Detach, and Init swaps the
// tracker between the two. _isAttached records whether the handlers sit on the current tracker.
void IntValueCapacityTrackerDisplay::Init(ICapacityTrackable<Values::IValue<int>*>* tracker) {
    // A display that is already showing moves its subscriptions to the new tracker.
    const bool wasAttached = _isAttached;
    // Must run before the pointer is replaced, since the handlers are removed through the old
    // tracker.
    Detach();
    _capacityTrackable = tracker;
    if (wasAttached) Attach();
}

void IntValueCapacityTrackerDisplay::OnEnable() { Attach(); }

void IntValueCapacityTrackerDisplay::OnDisable() { Detach(); }

void IntValueCapacityTrackerDisplay::Attach() {
    // The flag keeps a second call from subscribing the handlers twice.
    if (!_capacityTrackable || _isAttached) return;
    // Changes made while detached were not heard, so the text is brought up to date here.
    Refresh();
    _capacityTrackable->ValueChanged().Add(this, &IntValueCapacityTrackerDisplay::OnValueChanged);
    _capacityTrackable->MaxValueChanged().Add(this, &IntValueCapacityTrackerDisplay::OnMaxValueChanged);
    _isAttached = true;
}

void IntValueCapacityTrackerDisplay::Detach() {
    if (!_isAttached) return;
    _capacityTrackable->ValueChanged().Remove(this, &IntValueCapacityTrackerDisplay::OnValueChanged);
    _capacityTrackable->MaxValueChanged().Remove(this, &IntValueCapacityTrackerDisplay::OnMaxValueChanged);
    _isAttached = false;
}

void IntValueCapacityTrackerDisplay::Refresh() {
    // Without a text target the refresh is skipped, but the subscriptions stay.
    if (ITextTarget* display = _capacityDisplay.Get()) display->SetValue(_capacityTrackable->ToString());
}

void IntValueCapacityTrackerDisplay::OnValueChanged(Values::IValue<int>*) { Refresh(); }
void IntValueCapacityTrackerDisplay::OnMaxValueChanged(Values::IValue<int>*) { Refresh(); }

}  // namespace Kelbo::Common::Capacity
