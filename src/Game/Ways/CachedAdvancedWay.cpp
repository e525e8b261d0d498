// Walking the legs of an advanced way, and on to its next way, along kept paths.
#include "Game/Ways/CachedAdvancedWay.h"

#include "Game/Ways/WayPaths.h"

namespace Game::Ways {

void CachedAdvancedWay::Cache() {
    if (_isCached) return;
    // Marked before the work, so even a way that yields no paths is computed just once. Points or
    // a next way set after this do not change the kept paths.
    _isCached = true;
    Engine::Transform* last = GetLastPoint();
    // Needs the next way, its joining point and a last point here; if one is missing, the exit
    // path stays empty.
    if (_nextWayData.NextWay && _nextWayData.NextWayPoint && last)
        _exitPath = WayPaths::Between(*this, *last, *_nextWayData.NextWayPoint, "to the next way");
    _cashedPaths = WayPaths::Legs(*this, _points);
}

const std::vector<Engine::NavMeshPath>& CachedAdvancedWay::CashedPaths() {
    Cache();
    return _cashedPaths;
}

const std::optional<Engine::NavMeshPath>& CachedAdvancedWay::ExitPath() {
    Cache();
    return _exitPath;
}

void CachedAdvancedWay::Start() {
    Cache();
}

void CachedAdvancedWay::VisitorMoveToPointGroupOnVisitorLeft(Game::Visitors::Common::Visitor* visitor, int pointIndex) {
    // With three points LastIndex is 2: arrivals at 0 and 1 take paths 0 and 1 and are recorded as
    // heading for 1 and 2, while arrival at 2 frees the visitor.
    if (pointIndex >= LastIndex()) {
        OnVisitorFreed(visitor);
        return;
    }
    Moves().Add(visitor, CashedPaths()[static_cast<std::size_t>(pointIndex)], pointIndex + 1);
}

void CachedAdvancedWay::OnVisitorFreed(Game::Visitors::Common::Visitor* visitor) {
    if (ExitPath()) {
        _nextWayData.NextWay->AddVisitor(visitor, *_exitPath);
    } else if (!_nextWayData.NextWay) {
        _visitorLeft.Raise(visitor);
    } else {
        // A next way without a kept path: the visitor is sent straight to the joining point.
        _nextWayData.NextWay->AddVisitor(visitor, _nextWayData.NextWayPoint);
    }
}

}  // namespace Game::Ways
