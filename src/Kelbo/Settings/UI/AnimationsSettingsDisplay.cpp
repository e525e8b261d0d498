// Character-animations switch.
#include "Kelbo/Settings/UI/AnimationsSettingsDisplay.h"

#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Settings/SettingsBoolValue.h"

namespace Kelbo::Settings::UI {

void AnimationsSettingsDisplay::Awake() {
    _settings = GameSettings::Instance();
    // A plain pointer that GameSettings owns, so later code reads it through Animations(), which
    // checks the owner first.
    if (GameSettings* settings = _settings.Get()) _animations = settings->Animations();
    if (Engine::Button* button = _changeButton.Get())
        _changeClicked = button->onClick.Connect(this, &AnimationsSettingsDisplay::OnChangeClicked);
}

// The click stays bound from Awake to here, while the value is followed only between OnEnable and
// OnDisable.
void AnimationsSettingsDisplay::OnDestroy() { _changeClicked.Reset(); }

SettingsBoolValue* AnimationsSettingsDisplay::Animations() const { return _settings ? _animations : nullptr; }

void AnimationsSettingsDisplay::OnEnable() {
    SettingsBoolValue* animations = Animations();
    if (!animations) return;
    // The event tells of changes only, so the current value has to be shown by hand on each
    // enabling.
    if (auto* state = _switch.Get()) state->SetState(animations->Value());
    _valueChanged = animations->ValueChanged().Connect(this, &AnimationsSettingsDisplay::OnValueChanged);
}

// Safe also when the settings, and the value with them, are gone already.
void AnimationsSettingsDisplay::OnDisable() { _valueChanged.Reset(); }

// Changes the setting and leaves the switch alone; the switch follows through OnValueChanged.
void AnimationsSettingsDisplay::OnChangeClicked() {
    if (SettingsBoolValue* animations = Animations()) animations->Set(!animations->Value());
}

void AnimationsSettingsDisplay::OnValueChanged(bool value) {
    if (auto* state = _switch.Get()) state->SetState(value);
}

}  // namespace Kelbo::Settings::UI
