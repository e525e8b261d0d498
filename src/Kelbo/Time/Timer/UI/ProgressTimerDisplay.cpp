// Timed place progress bar.
#include "Kelbo/Time/Timer/UI/ProgressTimerDisplay.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Time::Timer::UI {

// Finds the place's timer once, then lets its three events drive the bar: ticks move it, while
// start and stop settle whether it shows. A timer already running raised Started earlier, so that
// handler is called by hand here.
void ProgressTimerDisplay::Awake() {
    ITemporary* temporary = Temporary();
    _timer = temporary ? temporary->Timer() : nullptr;
    if (!_timer) return;
    if (_timer->IsActive())
        OnStarted();
    else
        UpdateVisibility();
}

void ProgressTimerDisplay::OnEnable() {
    // One live connection stands for all three, so a repeated enable adds no second set of
    // handlers.
    if (!_timer || _timerTick.Connected()) return;
    _timerTick = _timer->Tick().Connect(this, &ProgressTimerDisplay::OnTick);
    _timerStarted = _timer->Started().Connect(this, &ProgressTimerDisplay::OnStarted);
    _timerStopped = _timer->Stopped().Connect(this, &ProgressTimerDisplay::OnStopped);
}

void ProgressTimerDisplay::OnDisable() {
    _timerTick.Reset();
    _timerStarted.Reset();
    _timerStopped.Reset();
}

void ProgressTimerDisplay::OnStarted() {
    if (auto* bar = _progressBar.Get()) bar->SetValue(static_cast<float>(_timer->GetProgress()));
    UpdateVisibility();
}

// TimeTimer clears its active flag before raising Stopped, so the check already sees an idle
// timer.
void ProgressTimerDisplay::OnStopped() { UpdateVisibility(); }

void ProgressTimerDisplay::OnTick(double) {
    if (auto* bar = _progressBar.Get()) bar->SetValue(static_cast<float>(_timer->GetProgress()));
}

void ProgressTimerDisplay::UpdateVisibility() {
    if (auto* bar = _progressBar.Get()) bar->gameObject().SetActive(_isActiveWait || _timer->IsActive());
}

}  // namespace Kelbo::Time::Timer::UI
