// Release inside the rectangle: on the offer, on arrival or at a heartbeat.
#include "Game/Interaction/Gathering/SquareGatheringPlace.h"

#include <algorithm>

#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering {

bool SquareGatheringPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsInside(visitor->transform().Position())) {
        _visitorLeft.Raise(visitor);
        _visitorCountValueChanged.Raise();
        return true;
    }
    return LimitedGatheringPlace::TryAddVisitor(visitor);
}

bool SquareGatheringPlace::IsInside(Engine::Vector3 position) const {
    if (!_topLeftPoint || !_bottomRightPoint) return false;
    const Engine::Vector3 a = _topLeftPoint->Position();
    const Engine::Vector3 b = _bottomRightPoint->Position();
    return position.x > std::min(a.x, b.x) && position.x < std::max(a.x, b.x) && position.z > std::min(a.z, b.z) &&
           position.z < std::max(a.z, b.z);
}

void SquareGatheringPlace::Awake() {
    ConnectTicker();
}

// A heartbeat placed after this object in the scene is found here.
void SquareGatheringPlace::Start() {
    ConnectTicker();
}

void SquareGatheringPlace::OnDestroy() {
    _tick.Reset();
}

void SquareGatheringPlace::ConnectTicker() {
    if (_tick.Connected()) return;
    _timerTicker = Kelbo::Time::Timer::TimerTicker::Instance();
    if (auto* ticker = _timerTicker.Get()) _tick = ticker->Tick.Connect(this, &SquareGatheringPlace::OnTick);
}

void SquareGatheringPlace::OnTick() {
    VisitorAppointmentGroup& group = AppointmentGroup();
    // A release shrinks the list, so the same index is looked at again; a listener may also add to it.
    for (int i = 0; i < group.VisitorCount();) {
        VisitorAppointment* appointment = group.GetByIndex(i);
        Game::Visitors::Common::Visitor* visitor = appointment->Visitor();
        if (visitor && IsInside(visitor->transform().Position())) {
            appointment->OnVisitorStopped(visitor);
        } else {
            ++i;
        }
    }
}

}  // namespace Game::Interaction::Gathering
