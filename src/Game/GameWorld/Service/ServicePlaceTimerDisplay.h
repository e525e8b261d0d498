// The progress bar over a queue desk: it follows the running service of the desk's point.
#pragma once

#include "Kelbo/Time/Timer/UI/ProgressTimerDisplay.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class QueueServicePoint;

// The point must be bound to its state before this component is created (keep it inactive until the world is
// bound); the bar shows only while a service runs.
class ServicePlaceTimerDisplay : public Kelbo::Time::Timer::UI::ProgressTimerDisplay {
public:
    ServicePlaceTimerDisplay() : ProgressTimerDisplay(nullptr, false) {}
    ServicePlaceTimerDisplay(QueueServicePoint* servicePlace, Kelbo::Progress::ProgressBar* progressBar,
                             bool isActiveWait = false);

    // Scene data.
    void SetServicePlace(QueueServicePoint* servicePlace);
    QueueServicePoint* ServicePlace() const { return _servicePlace.Get(); }

    // Takes the point's timer; a point not bound yet is logged as an error and the bar then shows nothing.
    void Awake() override;

protected:
    Kelbo::Time::Timer::ITemporary* Temporary() override;

private:
    Engine::Ref<QueueServicePoint> _servicePlace;
};

}  // namespace Game::GameWorld::Service
