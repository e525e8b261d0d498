// Mirrors one state (optionally reversed) onto one visible property of its object.
// Enable: follow the state and apply the mirrored value if it differs from the one last applied. First frame:
// OnStart applies the mirrored value once more, whatever it is. A change of the state applies only a
// different value. Disable: stop following.
#pragma once

#include "Kelbo/Switches/Common/State.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Switches::Common {

class KelboToggle : public Engine::Component {
public:
    explicit KelboToggle(State* state, bool isReverse = false) : _state(state), _isReverse(isReverse) {}

    // The state's value exclusive-or the reverse flag (false without a state).
    bool Mirrored() const;
    // Scene data, given before the object is first enabled.
    void SetState(State* state) { _state = state; }
    void SetIsReverse(bool isReverse) { _isReverse = isReverse; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    virtual void OnStart();
    virtual void Change(bool isOn) = 0;

    // The value last applied through the change rule.
    bool _isOn = false;

private:
    void OnStateChanged(bool isOn);

    Engine::Ref<State> _state;
    bool _isReverse;
    Engine::ScopedConnection<bool> _stateChanged;
};

}  // namespace Kelbo::Switches::Common
