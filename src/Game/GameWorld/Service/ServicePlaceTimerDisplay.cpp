// Desk progress bar.
#include "Game/GameWorld/Service/ServicePlaceTimerDisplay.h"

#include "Game/GameWorld/Service/QueueServicePoint.h"

namespace Game::GameWorld::Service {

ServicePlaceTimerDisplay::ServicePlaceTimerDisplay(QueueServicePoint* servicePlace,
                                                   Kelbo::Progress::ProgressBar* progressBar, bool isActiveWait)
    : ProgressTimerDisplay(progressBar, isActiveWait), _servicePlace(servicePlace) {}

void ServicePlaceTimerDisplay::SetServicePlace(QueueServicePoint* servicePlace) {
    _servicePlace = servicePlace;
}

Kelbo::Time::Timer::ITemporary* ServicePlaceTimerDisplay::Temporary() {
    return _servicePlace.Get();
}

}  // namespace Game::GameWorld::Service
