// Desk progress bar.
#include "Game/GameWorld/Service/ServicePlaceTimerDisplay.h"

#include "Game/GameWorld/Service/QueueServicePoint.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Service {

ServicePlaceTimerDisplay::ServicePlaceTimerDisplay(QueueServicePoint* servicePlace,
                                                   Kelbo::Progress::ProgressBar* progressBar, bool isActiveWait)
    : ProgressTimerDisplay(progressBar, isActiveWait), _servicePlace(servicePlace) {}

void ServicePlaceTimerDisplay::SetServicePlace(QueueServicePoint* servicePlace) {
    _servicePlace = servicePlace;
}

void ServicePlaceTimerDisplay::Awake() {
    QueueServicePoint* point = _servicePlace.Get();
    if (!point || !point->Timer())
        Engine::Log::Error("ServicePlaceTimerDisplay on '", gameObject().Name(),
                           "': its service point is missing or not bound yet; its bar will show nothing.");
    ProgressTimerDisplay::Awake();
}

Kelbo::Time::Timer::ITemporary* ServicePlaceTimerDisplay::Temporary() {
    return _servicePlace.Get();
}

}  // namespace Game::GameWorld::Service
