// A queue place with a seat: the visitor walks to the entry spot, is seated with navigation off, and leaves the
// seat by the exit spot when it moves up or is served.
#pragma once

#include "Game/Visitors/Queue/VisitorQueuePoint.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Gathering {
class GatheringPoint;
}

namespace Game::Visitors::Queue {

class RestQueuePoint : public VisitorQueuePoint {
public:
    // False when busy or when the entry spot refuses the visitor.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Seats the visitor at once and raises Reached.
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // The visitor leaves by the exit spot, with navigation on.
    Game::Visitors::Common::Visitor* ToFree() override;

    // Scene data.
    void SetInputPoint(Game::Interaction::Gathering::GatheringPoint* point) { _inputPoint = point; }
    void SetRestPoint(Engine::Transform* point) { _restPoint = point; }
    void SetOutputPoint(Engine::Transform* point) { _outputPoint = point; }
    Game::Interaction::Gathering::GatheringPoint* InputPoint() const { return _inputPoint; }
    Engine::Transform* RestPoint() const { return _restPoint; }
    Engine::Transform* OutputPoint() const { return _outputPoint; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnInputPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    Game::Interaction::Gathering::GatheringPoint* _inputPoint = nullptr;
    Engine::Transform* _restPoint = nullptr;
    Engine::Transform* _outputPoint = nullptr;
    Engine::ScopedConnection<Game::Visitors::Common::Visitor*> _inputVisitorLeft;
};

}  // namespace Game::Visitors::Queue
