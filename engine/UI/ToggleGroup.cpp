// Toggle group membership and exclusivity.
#include "engine/UI/ToggleGroup.h"

#include <algorithm>

#include "engine/UI/Toggle.h"

namespace Engine {

// Keeps plain pointers to member toggles, which add and remove themselves, and turns the others
// off when one comes on. Control runs both ways: Toggle::Set calls NotifyToggleOn, which calls Set
// with false on the other members. Those calls find the new toggle still on, so they are not
// refused and go no deeper.
void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->IsAlive() && t->IsOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsAlive() && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A handler may change the membership: walk a copy.
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (t == toggle || !t->IsAlive()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Without this, Toggle::Set would refuse to turn the last member off and switch it back on.
    allowSwitchOff_ = true;
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (!t->IsAlive()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
    recheck_ = true;
}

void ToggleGroup::Update() {
    if (!recheck_) return;
    recheck_ = false;
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || toggles_.empty()) return;
    Toggle* first = GetFirstActiveToggle();
    if (!first) {
        // The loop ends right after SetIsOn, so a handler that changes the membership cannot upset
        // the iteration.
        for (Toggle* t : toggles_) {
            if (!t->IsAlive()) continue;
            t->SetIsOn(true);
            return;
        }
        return;
    }
    // The survivor is the earliest registered one that is on. ActiveToggles returns its own list,
    // so handlers may alter the membership during the loop.
    std::vector<Toggle*> on = ActiveToggles();
    for (Toggle* t : on)
        if (t != first) t->SetIsOn(false);
}

}  // namespace Engine
