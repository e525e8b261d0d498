// A switch paired with a button that others listen to.
#pragma once

#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Switches::Common {

class ButtonSwitch : public Switch {
public:
    explicit ButtonSwitch(Engine::Button* button, bool isOn = true) : Switch(isOn), _button(button) {}

    Engine::Button* Button() const { return _button.Get(); }

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Kelbo::Switches::Common
