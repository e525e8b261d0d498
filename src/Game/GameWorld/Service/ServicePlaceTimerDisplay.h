// The progress bar over a queue desk: it follows the running service of the desk's point.
#pragma once

#include "Kelbo/Time/Timer/UI/ProgressTimerDisplay.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class QueueServicePoint;

// Made before the room is bound, it waits for its point's binding; the bar shows only while a service runs
// (unless it is meant to stay visible while waiting too).
class ServicePlaceTimerDisplay : public Kelbo::Time::Timer::UI::ProgressTimerDisplay {
public:
    ServicePlaceTimerDisplay() : ProgressTimerDisplay(nullptr, false) {}
    ServicePlaceTimerDisplay(QueueServicePoint* servicePlace, Kelbo::Progress::ProgressBar* progressBar,
                             bool isActiveWait = false);

    // Scene data.
    void SetServicePlace(QueueServicePoint* servicePlace);
    QueueServicePoint* ServicePlace() const { return _servicePlace.Get(); }

    // Takes the point's timer, at once or when the point is bound.
    void Awake() override;
    void OnDestroy() override;

protected:
    Kelbo::Time::Timer::ITemporary* Temporary() override;

private:
    void OnPointBound();

    Engine::Ref<QueueServicePoint> _servicePlace;
    Engine::ScopedConnection<> _bound;
};

}  // namespace Game::GameWorld::Service
