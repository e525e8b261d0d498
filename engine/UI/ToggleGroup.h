// Keeps at most one toggle of a set on; unless switching off is allowed, exactly one once any is on.
#pragma once

#include <vector>

#include "engine/Core/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every member off, whatever AllowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);
    // Turns every member but toggle off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // With switching off not allowed: turns the first member on when none is, and all but the first off when
    // several are.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    // Checked when enabled and again at the next update, after the member toggles (enabled after their group
    // when they are its children) have joined.
    void OnEnable() override;
    void Update() override;

private:
    bool allowSwitchOff_ = false;
    bool recheck_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine
