// Walking the legs of a way along its kept paths.
#include "Game/Ways/CachedStandartWay.h"

#include "Game/Ways/WayPaths.h"

namespace Game::Ways {

const std::vector<Engine::NavMeshPath>& CachedStandartWay::CashedPaths() {
    if (!_isCached) {
        _isCached = true;
        // Runs once, so the points must be set before the first call.
        _cashedPaths = WayPaths::Legs(*this, _points);
    }
    return _cashedPaths;
}

void CachedStandartWay::Start() {
    CashedPaths();
}

void CachedStandartWay::VisitorMoveToPointGroupOnVisitorLeft(Game::Visitors::Common::Visitor* visitor, int pointIndex) {
    // The last point has no leg after it: four points give legs 0 to 2, and arrival at index 3
    // frees the visitor instead of reading a path.
    if (pointIndex >= LastIndex()) {
        OnVisitorFreed(visitor);
        return;
    }
    Moves().Add(visitor, CashedPaths()[static_cast<std::size_t>(pointIndex)], pointIndex + 1);
}

}  // namespace Game::Ways
