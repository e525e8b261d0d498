// A boolean scene state: something sets it, toggles and displays follow its Changed event.
#pragma once

#include "Kelbo/Switches/Common/IState.h"
#include "engine/Core/Component.h"

namespace Kelbo::Switches::Common {

class State : public Engine::Component, public virtual IState {
public:
    explicit State(bool isOn = true) : _isOn(isOn) {}

    Engine::Sink<bool>& Changed() override { return _changed; }
    bool IsOn() const override { return _isOn; }
    // Stores the value; raises Changed only when it differs from the stored one.
    void SetIsOn(bool isOn);

private:
    Engine::Event<bool> _changed;
    bool _isOn;
};

}  // namespace Kelbo::Switches::Common
