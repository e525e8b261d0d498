// A progress bar that follows the timer of a timed place, shown only while the timer runs unless it is meant
// to stay visible while waiting too.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "Kelbo/Time/Timer/ITemporary.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Time::Timer::UI {

class ProgressTimerDisplay : public Engine::Component {
public:
    ProgressTimerDisplay(Kelbo::Progress::ProgressBar* progressBar, bool isActiveWait)
        : _progressBar(progressBar), _isActiveWait(isActiveWait) {}

    // Scene data, set before the component is created.
    void SetProgressBar(Kelbo::Progress::ProgressBar* progressBar) { _progressBar = progressBar; }
    void SetIsActiveWait(bool isActiveWait) { _isActiveWait = isActiveWait; }
    bool HasProgressBar() const { return _progressBar.Get() != nullptr; }

    // Takes the place's timer and puts the bar in line with it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The timed place; it must be available when this component is created.
    virtual ITemporary* Temporary() = 0;

private:
    void OnStarted();
    void OnStopped();
    void OnTick(double leftSeconds);
    void UpdateVisibility();

    Engine::Ref<Kelbo::Progress::ProgressBar> _progressBar;
    bool _isActiveWait;
    ITimer* _timer = nullptr;
    Engine::ScopedConnection<double> _timerTick;
    Engine::ScopedConnection<> _timerStarted;
    Engine::ScopedConnection<> _timerStopped;
};

}  // namespace Kelbo::Time::Timer::UI
