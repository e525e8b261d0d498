// Timer-following state.
#include "Kelbo/Switches/Common/TimerActivityState.h"

namespace Kelbo::Switches::Common {

void TimerActivityState::OnEnable() {
    Kelbo::Time::Timer::UI::TimerDisplay* display = _timerDisplay.Get();
    Kelbo::Time::Timer::ITimer* timer = display ? display->Timer() : nullptr;
    if (!timer) return;
    // Takes the present activity first, since a timer already running when this is enabled raised
    // Started earlier.
    SetIsOn(timer->IsActive());
    timer->Started().Add(this, &TimerActivityState::OnStarted);
    timer->Stopped().Add(this, &TimerActivityState::OnStopped);
    // Remembered so that OnDisable removes the handlers from this very timer, even if the display
    // returns another one by then. Null means there is nothing to remove.
    _timer = timer;
}

void TimerActivityState::OnDisable() {
    if (!_timer) return;
    _timer->Started().Remove(this, &TimerActivityState::OnStarted);
    _timer->Stopped().Remove(this, &TimerActivityState::OnStopped);
    _timer = nullptr;
}

void TimerActivityState::OnStarted() { SetIsOn(true); }

void TimerActivityState::OnStopped() { SetIsOn(false); }

}  // namespace Kelbo::Switches::Common
