// On while the timer of a timer display runs.
#pragma once

#include "Kelbo/Switches/Common/State.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Switches::Common {

class TimerActivityState : public State {
public:
    // The display's timer must be bound before this is enabled; without one the state stays as it is.
    explicit TimerActivityState(Kelbo::Time::Timer::UI::TimerDisplay* timerDisplay, bool isOn = true)
        : State(isOn), _timerDisplay(timerDisplay) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarted();
    void OnStopped();

    Engine::Ref<Kelbo::Time::Timer::UI::TimerDisplay> _timerDisplay;
    Kelbo::Time::Timer::ITimer* _timer = nullptr;  // the one subscribed to
};

}  // namespace Kelbo::Switches::Common
