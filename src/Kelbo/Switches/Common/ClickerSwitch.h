// A switch that a click on its button flips.
#pragma once

#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Switches::Common {

class ClickerSwitch : public Switch {
public:
    explicit ClickerSwitch(Engine::Button* button, bool isOn = true) : Switch(isOn), _button(button) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
};

}  // namespace Kelbo::Switches::Common
