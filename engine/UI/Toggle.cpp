// Toggle state and its group rules.
#include "engine/UI/Toggle.h"

#include "engine/UI/ToggleGroup.h"

namespace Engine {

// Holds one on/off flag and lets an enabled group settle the outcome before the event goes out.
// Set writes the flag first, because the group's search for a member that is on reads it.
// Enabling, disabling and changing groups keep the group's member list in step.
void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool was = isOn_;
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Turning the last one off in a group that does not allow it is refused.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    // A refused switch-off has put the old value back by now, so it raises nothing.
    if (notify && isOn_ != was) onValueChanged.Raise(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

}  // namespace Engine
