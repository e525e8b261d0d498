// The nearest exit.
#include "Game/GameWorld/BuildingExits.h"

#include <stdexcept>

#include "Game/GameWorld/BuildingExit.h"

namespace Game::GameWorld {

// Picks the exit whose inside point is closest to the visitor and hands the visitor to it.
BuildingExit* BuildingExits::GetNearestExit(const Visitor* visitor) const {
    // front() below needs at least one element.
    if (_exits.empty()) throw std::logic_error("BuildingExits has no exits");
    BuildingExit* nearest = _exits.front();
    float distance = nearest->GetDistance(visitor);
    for (BuildingExit* exit : _exits) {
        const float d = exit->GetDistance(visitor);
        // Strictly less, so distances 5, 3, 3 give the second exit.
        if (d < distance) {
            distance = d;
            nearest = exit;
        }
    }
    return nearest;
}

void BuildingExits::AddVisitor(Visitor* visitor) {
    GetNearestExit(visitor)->AddVisitor(visitor);
}

}  // namespace Game::GameWorld
