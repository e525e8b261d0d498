// The character-animations switch of the settings screen: its button flips the setting, the switch shows it.
#pragma once

#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Settings {
class GameSettings;
class SettingsBoolValue;
}  // namespace Kelbo::Settings

namespace Kelbo::Settings::UI {

class AnimationsSettingsDisplay : public Engine::Component {
public:
    AnimationsSettingsDisplay(Kelbo::Switches::Common::Switch* switchState, Engine::Button* changeButton)
        : _switch(switchState), _changeButton(changeButton) {}

    // Takes the settings' animations value (none before the settings are loaded) and binds the button.
    void Awake() override;
    void OnDestroy() override;
    // While enabled, the switch mirrors the value.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The value taken at creation, while the settings that own it live.
    SettingsBoolValue* Animations() const;
    void OnChangeClicked();
    void OnValueChanged(bool value);

    Engine::Ref<Kelbo::Switches::Common::Switch> _switch;
    Engine::Ref<Engine::Button> _changeButton;
    Engine::Ref<GameSettings> _settings;
    SettingsBoolValue* _animations = nullptr;
    Engine::ScopedConnection<bool> _valueChanged;
    Engine::ScopedConnection<> _changeClicked;
};

}  // namespace Kelbo::Settings::UI
