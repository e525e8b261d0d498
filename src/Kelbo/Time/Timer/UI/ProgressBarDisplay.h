// Keeps a progress bar at the progress of a display's timer while enabled.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Time::Timer::UI {

class ProgressBarDisplay : public Engine::Component {
public:
    ProgressBarDisplay(TimerDisplay* timerDisplay, Kelbo::Progress::ProgressBar* progressBar)
        : _timerDisplay(timerDisplay), _progressBar(progressBar) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTick(double leftSeconds);

    Engine::Ref<TimerDisplay> _timerDisplay;
    Engine::Ref<Kelbo::Progress::ProgressBar> _progressBar;
    ITimer* _timer = nullptr;  // the one subscribed to
};

}  // namespace Kelbo::Time::Timer::UI
