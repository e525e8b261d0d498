// Timer time text.
#include "Kelbo/Time/Timer/UI/TimerTimeDisplay.h"

#include "Kelbo/Time/TimeConvertor.h"

namespace Kelbo::Time::Timer::UI {

void TimerTimeDisplay::OnEnable() {
    TimerDisplay* display = _timerDisplay.Get();
    if (ITimer* timer = display ? display->Timer() : nullptr)
        _tick = timer->Tick().Connect(this, &TimerTimeDisplay::OnTick);
}

// The connection outlives a timer destroyed first (a state torn down before the scene) without touching it.
void TimerTimeDisplay::OnDisable() { _tick.Reset(); }

void TimerTimeDisplay::OnTick(double leftSeconds) {
    if (auto* renderer = _timerRenderer.Get()) renderer->SetValue(TimeConvertor::ToString(leftSeconds, _timeFormatType));
}

}  // namespace Kelbo::Time::Timer::UI
