// Timer progress bar.
#include "Kelbo/Time/Timer/UI/ProgressBarDisplay.h"

namespace Kelbo::Time::Timer::UI {

// The timer is looked up again at each enable, and the bar is filled at once instead of waiting
// for the next tick.
void ProgressBarDisplay::OnEnable() {
    TimerDisplay* display = _timerDisplay.Get();
    _timer = display ? display->Timer() : nullptr;
    if (!_timer) return;
    OnTick(_timer->LeftTime());
    _timer->Tick().Add(this, &ProgressBarDisplay::OnTick);
}

void ProgressBarDisplay::OnDisable() {
    // Removes the handler from the remembered timer, since the display may hold another by now.
    if (_timer) _timer->Tick().Remove(this, &ProgressBarDisplay::OnTick);
    _timer = nullptr;
}

void ProgressBarDisplay::OnTick(double) {
    if (auto* bar = _progressBar.Get()) bar->SetValue(static_cast<float>(_timer->GetProgress()));
}

}  // namespace Kelbo::Time::Timer::UI
