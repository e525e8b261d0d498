// Wires the building together: out of the tickets room into the halls, out of the halls to the exits.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld {

class BuildingEntrance;
class BuildingExits;
class BuildingHalls;

class Building : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // Scene data.
    void SetBuildingEntrance(BuildingEntrance* entrance) { _buildingEntrance = entrance; }
    void SetBuildingHalls(BuildingHalls* halls) { _buildingHalls = halls; }
    void SetBuildingExits(BuildingExits* exits) { _buildingExits = exits; }

    void Awake() override;

private:
    void OnEntranceVisitorLeft(Visitor* visitor);
    void OnHallsDeniedEntry(Visitor* visitor);

    BuildingEntrance* _buildingEntrance = nullptr;
    BuildingHalls* _buildingHalls = nullptr;
    BuildingExits* _buildingExits = nullptr;
    Engine::ScopedConnection<Visitor*> _entranceLeft;
    Engine::ScopedConnection<Visitor*> _hallsDenied;
};

}  // namespace Game::GameWorld
