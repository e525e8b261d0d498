// Hands the visitors the street's intercepts draw in to the tickets room, and sends those it refuses or cannot
// hold back onto the street.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld {

class BuildingEntrance;
class InterceptWayGroup;

class InterceptVisitorsForBuilding : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // Scene data; the way groups may not be empty (a denied visitor goes to the out-way of one of them).
    void SetBuildingEntrance(BuildingEntrance* entrance) { _buildingEntrance = entrance; }
    void SetWayGroups(std::vector<InterceptWayGroup*> groups) { _wayGroups = std::move(groups); }
    const std::vector<InterceptWayGroup*>& WayGroups() const { return _wayGroups; }

    void Awake() override;

private:
    void OnIntercepted(InterceptWayGroup* group, Visitor* visitor);
    void OnDeniedEntry(Visitor* visitor);

    BuildingEntrance* _buildingEntrance = nullptr;
    std::vector<InterceptWayGroup*> _wayGroups;
    std::vector<Engine::ScopedConnection<InterceptWayGroup*, Visitor*>> _intercepted;
    Engine::ScopedConnection<Visitor*> _denied;
};

}  // namespace Game::GameWorld
