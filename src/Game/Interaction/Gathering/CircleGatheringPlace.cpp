// Release within the distance, tested once a heartbeat.
#include "Game/Interaction/Gathering/CircleGatheringPlace.h"

#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

void CircleGatheringPlace::Awake() {
    ConnectTicker();
}

// A heartbeat placed after this object in the scene is found here.
void CircleGatheringPlace::Start() {
    ConnectTicker();
}

void CircleGatheringPlace::OnDestroy() {
    _tick.Reset();
}

void CircleGatheringPlace::ConnectTicker() {
    if (_tick.Connected()) return;
    _timerTicker = Kelbo::Time::Timer::TimerTicker::Instance();
    if (auto* ticker = _timerTicker.Get()) _tick = ticker->Tick.Connect(this, &CircleGatheringPlace::OnTick);
}

void CircleGatheringPlace::OnTick() {
    if (!TargetPoint()) return;
    const Engine::Vector3 target = TargetPoint()->Position();
    VisitorAppointmentGroup& group = AppointmentGroup();
    // A release shrinks the list, so the same index is looked at again; a listener may also add to it.
    for (int i = 0; i < group.VisitorCount();) {
        VisitorAppointment* appointment = group.GetByIndex(i);
        Game::Visitors::Common::Visitor* visitor = appointment->Visitor();
        if (visitor && Engine::Vector3::Distance(visitor->transform().Position(), target) < _targetDistance) {
            appointment->OnVisitorStopped(visitor);
        } else {
            ++i;
        }
    }
}

}  // namespace Game::Interaction::Gathering
