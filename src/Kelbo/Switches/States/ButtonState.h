// A state paired with a button: the base of the buy and upgrade buttons.
#pragma once

#include "Kelbo/Switches/Common/State.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Switches::States {

class ButtonState : public Common::State {
public:
    explicit ButtonState(Engine::Button* button, bool isOn = true) : State(isOn), _button(button) {}

    Engine::Button* Button() const { return _button.Get(); }
    // Scene data, given before the creation step.
    void SetButton(Engine::Button* button) { _button = button; }

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Kelbo::Switches::States
