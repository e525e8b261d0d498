// Tap-to-speed-up timers.
#include "Kelbo/Time/Timer/UI/TimerAcceleration.h"

namespace Kelbo::Time::Timer::UI {

// Each selection of the place shortens its running timer; the selectable is remembered so that
// OnDestroy unsubscribes from the same one.
void TimerAcceleration::Awake() {
    _selectable = Selectable();
    if (auto* selectable = _selectable.Get()) selectable->Selected().Add(this, &TimerAcceleration::OnSelected);
}

void TimerAcceleration::OnDestroy() {
    if (auto* selectable = _selectable.Get()) selectable->Selected().Remove(this, &TimerAcceleration::OnSelected);
}

void TimerAcceleration::OnSelected() {
    ITemporary* temporary = Temporary();
    // The timer is fetched anew on every tap; Accelerated is raised even when there is none.
    if (ITimer* timer = temporary ? temporary->Timer() : nullptr) timer->Reduce(_time);
    Accelerated.Raise();
}

}  // namespace Kelbo::Time::Timer::UI
