// A random spot of the rectangle, a turn, then the release.
#include "Game/Interaction/Gathering/RandomSquareGatheringPlace.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Interaction/FloorProjection.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"
#include "engine/System/Random.h"

namespace Game::Interaction::Gathering {

// Gives each visitor an appointment of its own, which walks it to a random spot, turns it to the
// facing and raises Completed. The place owns these records in a vector whose size is the visitor
// count; on Completed it removes the record, then raises VisitorLeft and the count change.
// Constructing an appointment already starts the walk. Destroying one unhooks its movement
// handlers but does not stop the visitor.
RandomSquareGatheringPlace::VisitorAppointment::VisitorAppointment(Game::Visitors::Common::Visitor* visitor,
                                                                   Engine::Vector3 spot, Engine::Quaternion rotation)
    : _visitor(visitor), _targetRotation(rotation) {
    visitor->Movement()->Stopped.Add(this, &VisitorAppointment::OnVisitorStopped);
    visitor->Movement()->Move(spot);
}

RandomSquareGatheringPlace::VisitorAppointment::~VisitorAppointment() {
    Unsubscribe();
}

void RandomSquareGatheringPlace::VisitorAppointment::ToFree() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (!visitor) return;
    visitor->Movement()->Stop();
    Unsubscribe();
    Completed.Raise(this);
}

void RandomSquareGatheringPlace::VisitorAppointment::OnVisitorStopped(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->Stopped.Remove(this, &VisitorAppointment::OnVisitorStopped);
    // Hooked only after the walk has ended, so just the turn started below can complete the
    // appointment.
    visitor->Movement()->ActionCompleted.Add(this, &VisitorAppointment::OnActionCompleted);
    visitor->Movement()->Rotate(_targetRotation);
}

void RandomSquareGatheringPlace::VisitorAppointment::OnActionCompleted(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->ActionCompleted.Remove(this, &VisitorAppointment::OnActionCompleted);
    // Has to stay the last statement, since the place's handler destroys this record before the
    // call returns.
    Completed.Raise(this);
}

// Removes both handlers because the record may be dropped during the walk or during the turn.
void RandomSquareGatheringPlace::VisitorAppointment::Unsubscribe() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (!visitor || !visitor->Movement()) return;
    visitor->Movement()->Stopped.Remove(this, &VisitorAppointment::OnVisitorStopped);
    visitor->Movement()->ActionCompleted.Remove(this, &VisitorAppointment::OnActionCompleted);
}

bool RandomSquareGatheringPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    // Checked before the visitor is touched, so a place without its scene data throws with no walk
    // started and no record added.
    if (!_topLeftPoint || !_bottomRightPoint || !_targetRotation)
        throw std::logic_error("a random square gathering place needs its corners and its facing");
    const Engine::Vector3 a = _topLeftPoint->Position();
    const Engine::Vector3 b = _bottomRightPoint->Position();
    const float x = Engine::Random::Range(b.x, a.x);
    const float z = Engine::Random::Range(b.z, a.z);
    // The height handed over is the midpoint of the two corners: 2 for corners at 1 and 3.
    const Engine::Vector3 spot = FloorProjection::Project(runtime(), x, z, (a.y + b.y) * 0.5f);
    auto appointment = std::make_unique<VisitorAppointment>(visitor, spot, _targetRotation->Rotation());
    appointment->Completed.Add(this, &RandomSquareGatheringPlace::OnAppointmentCompleted);
    _visitorAppointmentCollection.push_back(std::move(appointment));
    // Raised after the record is stored, so a listener reading VisitorCount gets the new number,
    // for example 3 when 2 were on their way.
    _visitorCountValueChanged.Raise();
    return true;
}

bool RandomSquareGatheringPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    return false;
}

void RandomSquareGatheringPlace::OnAppointmentCompleted(VisitorAppointment* appointment) {
    appointment->Completed.Remove(this, &RandomSquareGatheringPlace::OnAppointmentCompleted);
    auto it = std::find_if(_visitorAppointmentCollection.begin(), _visitorAppointmentCollection.end(),
                           [appointment](const auto& a) { return a.get() == appointment; });
    // A record that is not in the list has no release left to report, so neither event is raised.
    if (it == _visitorAppointmentCollection.end()) return;
    // Kept alive until the events are out: the record is still raising Completed.
    std::unique_ptr<VisitorAppointment> record = std::move(*it);
    // Erased before the events, so listeners read the lowered count and may add visitors without
    // upsetting the iterator.
    _visitorAppointmentCollection.erase(it);
    Game::Visitors::Common::Visitor* visitor = record->Visitor();
    _visitorLeft.Raise(visitor);
    _visitorCountValueChanged.Raise();
}

}  // namespace Game::Interaction::Gathering
