// One visitor on its way to a gathering target: walks there and reports Completed on arrival, or earlier when the
// owner releases it.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Transform;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interaction::Gathering {

class VisitorAppointment {
public:
    VisitorAppointment() = default;
    ~VisitorAppointment();
    VisitorAppointment(const VisitorAppointment&) = delete;
    VisitorAppointment& operator=(const VisitorAppointment&) = delete;

    Engine::Event<VisitorAppointment*> Completed;

    Game::Visitors::Common::Visitor* Visitor() const { return _visitor.Get(); }

    // Walks the visitor to the point's position.
    void Set(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point);
    // The arrival, also called to release early: stops the visitor and raises Completed.
    void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
    void ToFree();
    // Forgets the visitor.
    void Clear();

private:
    void Unsubscribe();

    // Weak, so that a record torn down after its visitor at the end of a run does not reach it.
    Engine::Ref<Game::Visitors::Common::Visitor> _visitor;
};

}  // namespace Game::Interaction::Gathering
