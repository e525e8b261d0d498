// Character-animations switch.
#include "Kelbo/Settings/UI/AnimationsSettingsDisplay.h"

#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Settings/SettingsBoolValue.h"

namespace Kelbo::Settings::UI {

void AnimationsSettingsDisplay::Awake() {
    _settings = GameSettings::Instance();
    if (GameSettings* settings = _settings.Get()) _animations = settings->Animations();
    if (Engine::Button* button = _changeButton.Get()) {
        button->onClick.Add(this, &AnimationsSettingsDisplay::OnChangeClicked);
        _buttonBound = true;
    }
}

void AnimationsSettingsDisplay::OnDestroy() {
    if (!_buttonBound) return;
    if (Engine::Button* button = _changeButton.Get())
        button->onClick.Remove(this, &AnimationsSettingsDisplay::OnChangeClicked);
    _buttonBound = false;
}

SettingsBoolValue* AnimationsSettingsDisplay::Animations() const { return _settings ? _animations : nullptr; }

void AnimationsSettingsDisplay::OnEnable() {
    SettingsBoolValue* animations = Animations();
    if (!animations) return;
    if (auto* state = _switch.Get()) state->SetState(animations->Value());
    animations->ValueChanged().Add(this, &AnimationsSettingsDisplay::OnValueChanged);
    _subscribed = animations;
}

void AnimationsSettingsDisplay::OnDisable() {
    // The settings keep every value object they have handed out alive, so the one subscribed to is still there
    // while the settings live.
    if (_subscribed && _settings) _subscribed->ValueChanged().Remove(this, &AnimationsSettingsDisplay::OnValueChanged);
    _subscribed = nullptr;
}

void AnimationsSettingsDisplay::OnChangeClicked() {
    if (SettingsBoolValue* animations = Animations()) animations->Set(!animations->Value());
}

void AnimationsSettingsDisplay::OnValueChanged(bool value) {
    if (auto* state = _switch.Get()) state->SetState(value);
}

}  // namespace Kelbo::Settings::UI
