// A tap on a queue desk takes a few seconds off the service running at the desk's point.
#pragma once

#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "Kelbo/Time/Timer/UI/TimerAcceleration.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class QueueServicePoint;

class ServicePlaceTimerAcceleration : public Kelbo::Time::Timer::UI::TimerAcceleration {
public:
    ServicePlaceTimerAcceleration() = default;
    ServicePlaceTimerAcceleration(QueueServicePoint* servicePlace,
                                  Kelbo::Common::Selectable::SelectableBehaviour* selectableBehaviour, float time = 1);

    // Scene data, set before the component is created.
    void SetServicePlace(QueueServicePoint* servicePlace);
    void SetSelectableBehaviour(Kelbo::Common::Selectable::SelectableBehaviour* selectableBehaviour);
    QueueServicePoint* ServicePlace() const { return _servicePlace.Get(); }
    Kelbo::Common::Selectable::SelectableBehaviour* SelectableBehaviour() const { return _selectableBehaviour.Get(); }

protected:
    // Read at each tap, so a point bound after this component was created still works.
    Kelbo::Time::Timer::ITemporary* Temporary() override;
    Kelbo::Common::Selectable::ISelectable* Selectable() override;

private:
    Engine::Ref<QueueServicePoint> _servicePlace;
    Engine::Ref<Kelbo::Common::Selectable::SelectableBehaviour> _selectableBehaviour;
};

}  // namespace Game::GameWorld::Service
