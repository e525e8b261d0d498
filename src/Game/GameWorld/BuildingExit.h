// A way out of the building: the visitor walks to the inside point, then to the outside point, and is let go.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Gathering::Common {
class GatheringPlace;
}

namespace Game::GameWorld {

class BuildingExit : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;
    using GatheringPlace = Game::Interaction::Gathering::Common::GatheringPlace;

    // The visitor is outside.
    Game::Delegates::VisitorLeft VisitorLeft;

    // Scene data.
    void SetInsidePoint(GatheringPlace* point) { _insidePoint = point; }
    void SetOutsidePoint(GatheringPlace* point) { _outsidePoint = point; }
    GatheringPlace* InsidePoint() const { return _insidePoint; }

    void AddVisitor(Visitor* visitor);
    // Straight distance from the inside point to the visitor.
    float GetDistance(const Visitor* visitor) const;

    void Awake() override;

private:
    GatheringPlace* _insidePoint = nullptr;
    GatheringPlace* _outsidePoint = nullptr;
    Engine::ScopedConnection<Visitor*> _insideLeft;
    Engine::ScopedConnection<Visitor*> _outsideLeft;
};

}  // namespace Game::GameWorld
