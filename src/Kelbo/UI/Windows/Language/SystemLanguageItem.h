// The language window's "device language" entry: a click selects it and asks to follow the device.
#pragma once

#include "Kelbo/Switches/Common/ButtonSwitch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Windows::Language {

class SystemLanguageItem : public Engine::Component {
public:
    explicit SystemLanguageItem(Kelbo::Switches::Common::ButtonSwitch* selectButton) : _selectButton(selectButton) {}

    // Raised after a click has turned the switch on.
    Engine::Event<> Selected;

    void SetSelection(bool on);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Ref<Kelbo::Switches::Common::ButtonSwitch> _selectButton;
    Engine::Ref<Engine::Button> _button;  // the one listened to
};

}  // namespace Kelbo::UI::Windows::Language
