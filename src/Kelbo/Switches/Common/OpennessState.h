// On exactly while the openable thing on its own object is open.
#pragma once

#include "Kelbo/Common/IOpenable.h"
#include "Kelbo/Switches/Common/State.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Switches::Common {

class OpennessState : public State {
public:
    explicit OpennessState(bool isOn = true) : State(isOn) {}

    // Finds the openable, follows it and takes its flag at once.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpenChanged(bool isOpen);

    Engine::Ref<Kelbo::Common::IOpenable<>> _openable;
};

}  // namespace Kelbo::Switches::Common
