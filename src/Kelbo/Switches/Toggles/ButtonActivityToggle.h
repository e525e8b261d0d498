// Mirrors a state onto whether a button can be pressed.
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Switches::Toggles {

class ButtonActivityToggle : public Common::KelboToggle {
public:
    ButtonActivityToggle(Common::State* state, Engine::Button* button, bool isReverse = false)
        : KelboToggle(state, isReverse), _button(button) {}

    // Only stores the reference: the new button keeps its own interactable flag until the next
    // Change.
    void SetButton(Engine::Button* button) { _button = button; }

protected:
    // The flag arrives with the reversal already applied, so with isReverse set an on state makes
    // the button not interactable.
    void Change(bool isOn) override {
        if (Engine::Button* button = _button.Get()) button->SetInteractable(isOn);
    }

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Kelbo::Switches::Toggles
