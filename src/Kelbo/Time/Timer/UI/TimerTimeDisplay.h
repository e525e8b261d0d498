// Shows the time left on a display's timer at every tick, as a short localized time text.
#pragma once

#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Time/TimeFormat.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Time::Timer::UI {

class TimerTimeDisplay : public Engine::Component {
public:
    TimerTimeDisplay(TimerDisplay* timerDisplay, Kelbo::Localization::Localized::Localized* timerRenderer,
                     TimeFormat timeFormatType)
        : _timerDisplay(timerDisplay), _timerRenderer(timerRenderer), _timeFormatType(timeFormatType) {}

    // Scene data, given before the display is first shown.
    void SetTimerDisplay(TimerDisplay* d) { _timerDisplay = d; }
    void SetTimerRenderer(Kelbo::Localization::Localized::Localized* r) { _timerRenderer = r; }
    void SetTimeFormatType(TimeFormat format) { _timeFormatType = format; }

    // Follows the timer the display holds now; nothing is shown until its first tick.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTick(double leftSeconds);

    Engine::Ref<TimerDisplay> _timerDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _timerRenderer;
    TimeFormat _timeFormatType;
    Engine::ScopedConnection<double> _tick;  // on the timer the display held when enabled
};

}  // namespace Kelbo::Time::Timer::UI
