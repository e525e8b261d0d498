// Timed place progress bar.
#include "Kelbo/Time/Timer/UI/ProgressTimerDisplay.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Time::Timer::UI {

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
    if (!_timer || _isSubscribed) return;
    _timer->Tick().Add(this, &ProgressTimerDisplay::OnTick);
    _timer->Started().Add(this, &ProgressTimerDisplay::OnStarted);
    _timer->Stopped().Add(this, &ProgressTimerDisplay::OnStopped);
    _isSubscribed = true;
}

void ProgressTimerDisplay::OnDisable() {
    if (!_isSubscribed) return;
    _timer->Tick().Remove(this, &ProgressTimerDisplay::OnTick);
    _timer->Started().Remove(this, &ProgressTimerDisplay::OnStarted);
    _timer->Stopped().Remove(this, &ProgressTimerDisplay::OnStopped);
    _isSubscribed = false;
}

void ProgressTimerDisplay::OnStarted() {
    if (auto* bar = _progressBar.Get()) bar->SetValue(static_cast<float>(_timer->GetProgress()));
    UpdateVisibility();
}

void ProgressTimerDisplay::OnStopped() { UpdateVisibility(); }

void ProgressTimerDisplay::OnTick(double) {
    if (auto* bar = _progressBar.Get()) bar->SetValue(static_cast<float>(_timer->GetProgress()));
}

void ProgressTimerDisplay::UpdateVisibility() {
    if (auto* bar = _progressBar.Get()) bar->gameObject().SetActive(_isActiveWait || _timer->IsActive());
}

}  // namespace Kelbo::Time::Timer::UI
