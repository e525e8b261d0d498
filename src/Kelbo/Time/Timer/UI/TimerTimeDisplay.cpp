// Timer time text.
#include "Kelbo/Time/Timer/UI/TimerTimeDisplay.h"

#include "Kelbo/Time/TimeConvertor.h"

namespace Kelbo::Time::Timer::UI {

void TimerTimeDisplay::OnEnable() {
    TimerDisplay* display = _timerDisplay.Get();
    _timer = display ? display->Timer() : nullptr;
    if (_timer) _timer->Tick().Add(this, &TimerTimeDisplay::OnTick);
}

void TimerTimeDisplay::OnDisable() {
    if (_timer) _timer->Tick().Remove(this, &TimerTimeDisplay::OnTick);
    _timer = nullptr;
}

void TimerTimeDisplay::OnTick(double leftSeconds) {
    if (auto* renderer = _timerRenderer.Get()) renderer->SetValue(TimeConvertor::ToString(leftSeconds, _timeFormatType));
}

}  // namespace Kelbo::Time::Timer::UI
