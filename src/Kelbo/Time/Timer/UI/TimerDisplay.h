// Holds the timer that the timer texts and bars of one place read.
#pragma once

#include "Kelbo/Time/Timer/ITimer.h"
#include "engine/Core/Component.h"

namespace Kelbo::Time::Timer::UI {

class TimerDisplay : public Engine::Component {
public:
    // The timer is not owned; it belongs to the state tree, which outlives the scene.
    ITimer* Timer() const { return _timer; }
    void Init(ITimer* timer) { _timer = timer; }

private:
    ITimer* _timer = nullptr;
};

}  // namespace Kelbo::Time::Timer::UI
