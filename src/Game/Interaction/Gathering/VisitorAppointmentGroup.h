// The visitors on their way to one gathering target, in the order they were added; the last added is the first
// taken back out.
#pragma once

#include <memory>
#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "Game/Interaction/Gathering/VisitorAppointment.h"
#include "Game/Interaction/RecordReserve.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Gathering {

class VisitorAppointmentGroup {
public:
    VisitorAppointmentGroup() = default;
    ~VisitorAppointmentGroup();
    VisitorAppointmentGroup(const VisitorAppointmentGroup&) = delete;
    VisitorAppointmentGroup& operator=(const VisitorAppointmentGroup&) = delete;

    // A visitor has reached its target; its record is already gone and the count lowered.
    Game::Delegates::VisitorLeft VisitorLeft;

    int VisitorCount() const { return _visitorCount; }

    void Add(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point);
    VisitorAppointment* GetByIndex(int index) const;
    // The visitor added last, stopped; no VisitorLeft.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor);
    // Every visitor, the last added first, each taken out as TryGetVisitor does.
    std::vector<Game::Visitors::Common::Visitor*> GetVisitors();

private:
    using Reserve = RecordReserve<VisitorAppointment>;

    void OnAppointmentCompleted(VisitorAppointment* appointment);
    void Recycle(std::unique_ptr<VisitorAppointment> appointment);

    std::vector<std::unique_ptr<VisitorAppointment>> _visitorAppointments;
    int _visitorCount = 0;
    // The runtime's shared reserve, found through the first visitor added.
    Reserve* _reserve = nullptr;
};

}  // namespace Game::Interaction::Gathering
