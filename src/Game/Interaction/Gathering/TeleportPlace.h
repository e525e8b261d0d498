// A visitor walks to the entry circle and reappears on the exit point.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Gathering {

class CircleGatheringPlace;

class TeleportPlace : public Engine::Component {
public:
    Game::Delegates::VisitorLeft VisitorLeft;

    void AddVisitor(Game::Visitors::Common::Visitor* visitor);
    // Every visitor still walking to the entry (the last added first) goes to the exit at once.
    void MoveVisitorsToExitPoint();
    void MoveVisitortoExitPoint(Game::Visitors::Common::Visitor* visitor);

    // Scene data.
    void SetEntryPoint(CircleGatheringPlace* place) { _entryPoint = place; }
    void SetExitPoint(Engine::Transform* point) { _exitPoint = point; }
    CircleGatheringPlace* EntryPoint() const { return _entryPoint; }
    Engine::Transform* ExitPoint() const { return _exitPoint; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEntryVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    CircleGatheringPlace* _entryPoint = nullptr;
    Engine::Transform* _exitPoint = nullptr;
    Engine::ScopedConnection<Game::Visitors::Common::Visitor*> _entryVisitorLeft;
};

}  // namespace Game::Interaction::Gathering
