// One visitor's walk to one point of a way; told complete when the visitor arrives.
#pragma once

#include "Kelbo/Common/ICompletable.h"
#include "engine/Core/Event.h"
#include "engine/Navigation/NavMeshPath.h"

namespace Engine {
class Transform;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class VisitorMoveToPoint : public Kelbo::Common::ICompletable<VisitorMoveToPoint*> {
public:
    Engine::Sink<VisitorMoveToPoint*>& Completed() override { return _completed; }
    Game::Visitors::Common::Visitor* Visitor() const { return _visitor; }
    int Index() const { return _index; }

    // Remembers the walk, listens for the arrival and sends the visitor off.
    void Set(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point, int index);
    void Set(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path, int index);
    // Forgets the visitor (and stops listening to it).
    void Clear();

private:
    void Listen(Game::Visitors::Common::Visitor* visitor, int index);
    void OnStopped(Game::Visitors::Common::Visitor* visitor);

    Engine::Event<VisitorMoveToPoint*> _completed;
    Game::Visitors::Common::Visitor* _visitor = nullptr;
    int _index = 0;
    Engine::ScopedConnection<Game::Visitors::Common::Visitor*> _stopped;
};

}  // namespace Game::Ways
