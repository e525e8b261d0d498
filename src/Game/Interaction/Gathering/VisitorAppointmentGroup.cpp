// Appointments of one target: added, completed on arrival, or taken back out last first.
#include "Game/Interaction/Gathering/VisitorAppointmentGroup.h"

#include <algorithm>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"

namespace Game::Interaction::Gathering {

// Keeps one record for each visitor under way: Add takes it from the runtime's reserve, listens to
// it and sends the visitor off. A record leaves by arrival, through OnAppointmentCompleted, which
// raises VisitorLeft, or by take-out, through TryGetVisitor, which does not. Both paths clear the
// record before it returns to the reserve and lower _visitorCount along with the list.
VisitorAppointmentGroup::~VisitorAppointmentGroup() {
    // The records still running go with the group; each lets go of its visitor's events.
    for (auto& appointment : _visitorAppointments) {
        appointment->Completed.Remove(this, &VisitorAppointmentGroup::OnAppointmentCompleted);
        appointment->Clear();
    }
}

void VisitorAppointmentGroup::Add(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point) {
    if (!_reserve) _reserve = &Reserve::Of(visitor->runtime());
    std::unique_ptr<VisitorAppointment> appointment = _reserve->Take();
    VisitorAppointment* record = appointment.get();
    _visitorAppointments.push_back(std::move(appointment));
    ++_visitorCount;
    // The record is listed and heard before Set, so that a completion raised while the walk is
    // being set up still finds it.
    record->Completed.Add(this, &VisitorAppointmentGroup::OnAppointmentCompleted);
    record->Set(visitor, point);
}

// An index out of range throws std::out_of_range; a negative one turns into a huge size_t and
// throws too. The group keeps ownership.
VisitorAppointment* VisitorAppointmentGroup::GetByIndex(int index) const {
    return _visitorAppointments.at(static_cast<std::size_t>(index)).get();
}

void VisitorAppointmentGroup::OnAppointmentCompleted(VisitorAppointment* appointment) {
    auto it = std::find_if(_visitorAppointments.begin(), _visitorAppointments.end(),
                           [appointment](const auto& a) { return a.get() == appointment; });
    if (it == _visitorAppointments.end()) return;
    std::unique_ptr<VisitorAppointment> record = std::move(*it);
    _visitorAppointments.erase(it);
    // Read before Clear, which forgets the visitor.
    Game::Visitors::Common::Visitor* visitor = record->Visitor();
    record->Completed.Remove(this, &VisitorAppointmentGroup::OnAppointmentCompleted);
    // Recycled at once: raising Completed is the last thing the record does.
    record->Clear();
    Recycle(std::move(record));
    --_visitorCount;
    // Raised last, so that a listener sees the group already updated: when one of three visitors
    // arrives, it reads a count of 2.
    VisitorLeft.Raise(visitor);
}

bool VisitorAppointmentGroup::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    if (_visitorAppointments.empty()) return false;
    std::unique_ptr<VisitorAppointment> record = std::move(_visitorAppointments.back());
    _visitorAppointments.pop_back();
    visitor = record->Visitor();
    // Removed before the release, or Completed would lead to OnAppointmentCompleted and a
    // VisitorLeft for a visitor that is being taken out.
    record->Completed.Remove(this, &VisitorAppointmentGroup::OnAppointmentCompleted);
    // Stops the visitor; Completed has no listener now.
    record->ToFree();
    record->Clear();
    Recycle(std::move(record));
    --_visitorCount;
    return true;
}

// Empties the group: visitors added as A, B, C come back as C, B, A.
std::vector<Game::Visitors::Common::Visitor*> VisitorAppointmentGroup::GetVisitors() {
    std::vector<Game::Visitors::Common::Visitor*> visitors;
    Game::Visitors::Common::Visitor* visitor = nullptr;
    while (TryGetVisitor(visitor)) visitors.push_back(visitor);
    return visitors;
}

void VisitorAppointmentGroup::Recycle(std::unique_ptr<VisitorAppointment> appointment) {
    if (_reserve) _reserve->Put(std::move(appointment));
}

}  // namespace Game::Interaction::Gathering
