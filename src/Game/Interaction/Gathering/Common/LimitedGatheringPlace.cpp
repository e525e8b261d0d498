// One target point, released on arrival; the count follows the appointments.
#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"

#include <stdexcept>

#include "engine/Core/Transform.h"

namespace Game::Interaction::Gathering::Common {

// Sends every visitor to one shared target point and leaves the tracking of those on their way to
// the appointment group. Visitors leave either by the group's release, passed on as VisitorLeft,
// or by being taken out, which raises only the count event. A target point must be set before the
// first visitor is added.
bool LimitedGatheringPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (!_targetPoint) throw std::logic_error("a gathering place needs a target point");
    _visitorAppointmentGroup.Add(visitor, *_targetPoint);
    _visitorCountValueChanged.Raise();
    return true;
}

bool LimitedGatheringPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    if (!_visitorAppointmentGroup.TryGetVisitor(visitor)) {
        visitor = nullptr;
        return false;
    }
    _visitorCountValueChanged.Raise();
    return true;
}

std::vector<Game::Visitors::Common::Visitor*> LimitedGatheringPlace::GetVisitors() {
    // An empty group returns early, so no count change is announced when nothing was taken out.
    if (_visitorAppointmentGroup.VisitorCount() == 0) return {};
    std::vector<Game::Visitors::Common::Visitor*> visitors = _visitorAppointmentGroup.GetVisitors();
    _visitorCountValueChanged.Raise();
    return visitors;
}

// Releases by the group are passed on only between OnEnable and OnDisable.
void LimitedGatheringPlace::OnEnable() {
    _groupVisitorLeft = _visitorAppointmentGroup.VisitorLeft.Connect(this, &LimitedGatheringPlace::OnGroupVisitorLeft);
}

void LimitedGatheringPlace::OnDisable() {
    _groupVisitorLeft.Reset();
}

void LimitedGatheringPlace::OnGroupVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
    _visitorCountValueChanged.Raise();
}

}  // namespace Game::Interaction::Gathering::Common
