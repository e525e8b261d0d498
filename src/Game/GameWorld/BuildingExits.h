// Sends visitors the building cannot hold to the nearest exit.
#pragma once

#include <vector>

#include "engine/Core/Component.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld {

class BuildingExit;

class BuildingExits : public Engine::Component {
public:
    using Visitor = Game::Visitors::Common::Visitor;

    // Scene data; may not be empty.
    void SetExits(std::vector<BuildingExit*> exits) { _exits = std::move(exits); }
    const std::vector<BuildingExit*>& Exits() const { return _exits; }

    // The nearest exit (an equal distance keeps the earlier exit) takes the visitor.
    void AddVisitor(Visitor* visitor);
    BuildingExit* GetNearestExit(const Visitor* visitor) const;

private:
    std::vector<BuildingExit*> _exits;
};

}  // namespace Game::GameWorld
