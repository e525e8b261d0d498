// Tap to speed a desk up.
#include "Game/GameWorld/Service/ServicePlaceTimerAcceleration.h"

#include "Game/GameWorld/Service/QueueServicePoint.h"

namespace Game::GameWorld::Service {

// Supplies the tap acceleration base with the two objects it asks for: the queue point whose timer
// is shortened and the selectable that receives the tap.
ServicePlaceTimerAcceleration::ServicePlaceTimerAcceleration(
    QueueServicePoint* servicePlace, Kelbo::Common::Selectable::SelectableBehaviour* selectableBehaviour, float time)
    : TimerAcceleration(time), _servicePlace(servicePlace), _selectableBehaviour(selectableBehaviour) {}

void ServicePlaceTimerAcceleration::SetServicePlace(QueueServicePoint* servicePlace) {
    _servicePlace = servicePlace;
}

void ServicePlaceTimerAcceleration::SetSelectableBehaviour(
    Kelbo::Common::Selectable::SelectableBehaviour* selectableBehaviour) {
    _selectableBehaviour = selectableBehaviour;
}

Kelbo::Time::Timer::ITemporary* ServicePlaceTimerAcceleration::Temporary() {
    // The point itself is the ITemporary. This conversion needs the full class, which the header
    // only declares, hence the include above.
    return _servicePlace.Get();
}

Kelbo::Common::Selectable::ISelectable* ServicePlaceTimerAcceleration::Selectable() {
    return _selectableBehaviour.Get();
}

}  // namespace Game::GameWorld::Service
