// Desk progress bar.
#include "Game/GameWorld/Service/ServicePlaceTimerDisplay.h"

#include "Game/GameWorld/Service/QueueServicePoint.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Service {

// Ties a progress bar to a queue point's service timer, whichever of the two is ready first. If
// the point already has a timer, the base display wakes at once; otherwise its Awake is put off
// until the point raises Bound.
ServicePlaceTimerDisplay::ServicePlaceTimerDisplay(QueueServicePoint* servicePlace,
                                                   Kelbo::Progress::ProgressBar* progressBar, bool isActiveWait)
    : ProgressTimerDisplay(progressBar, isActiveWait), _servicePlace(servicePlace) {}

void ServicePlaceTimerDisplay::SetServicePlace(QueueServicePoint* servicePlace) {
    _servicePlace = servicePlace;
}

void ServicePlaceTimerDisplay::Awake() {
    QueueServicePoint* point = _servicePlace.Get();
    if (!point) {
        Engine::Log::Error("ServicePlaceTimerDisplay on '", gameObject().Name(),
                           "' has no service point; its bar will show nothing.");
        return;
    }
    if (point->Timer())
        ProgressTimerDisplay::Awake();
    else
        _bound = point->Bound.Connect(this, &ServicePlaceTimerDisplay::OnPointBound);
}

void ServicePlaceTimerDisplay::OnDestroy() {
    // A display destroyed while still waiting must not be woken by a later binding.
    _bound.Reset();
    ProgressTimerDisplay::OnDestroy();
}

void ServicePlaceTimerDisplay::OnPointBound() {
    // The wait is over after one binding, so another Init of the point does not wake the base
    // again.
    _bound.Reset();
    ProgressTimerDisplay::Awake();
    // Enabled before there was a timer to follow: follow it now.
    if (IsActiveAndEnabled()) ProgressTimerDisplay::OnEnable();
}

Kelbo::Time::Timer::ITemporary* ServicePlaceTimerDisplay::Temporary() {
    return _servicePlace.Get();
}

}  // namespace Game::GameWorld::Service
