// Walking the points of a way in order.
#include "Game/Ways/StandartWay.h"

#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"

namespace Game::Ways {

// The way listens to its own group from the start, so a visitor given to a way that has not woken yet (its object
// still inactive) is not lost at its first point.
StandartWay::StandartWay() : _visitorMoveToPointGroup(std::make_unique<VisitorMoveToPointGroup>()) {
    _groupLeft =
        _visitorMoveToPointGroup->VisitorLeft.Connect(this, &StandartWay::VisitorMoveToPointGroupOnVisitorLeft);
}

StandartWay::~StandartWay() = default;

void StandartWay::Awake() {}

void StandartWay::OnDestroy() {}

std::pair<Engine::Transform*, int> StandartWay::GetStartPointData(const Engine::Transform* startPoint) const {
    if (startPoint)
        for (std::size_t i = 0; i < _points.size(); ++i)
            if (_points[i] == startPoint) return {_points[i], static_cast<int>(i)};
    return {GetStartPoint(), 0};
}

void StandartWay::AddVisitor(Game::Visitors::Common::Visitor* visitor, Engine::Transform* startPoint) {
    auto [point, index] = GetStartPointData(startPoint);
    // A way without points is refused when its scene loads; one made in code still takes nobody.
    if (!point) return;
    _visitorMoveToPointGroup->Add(visitor, *point, index);
}

void StandartWay::AddVisitor(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path) {
    _visitorMoveToPointGroup->Add(visitor, path, 0);
}

Engine::Transform* StandartWay::GetPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(_points.size())) return nullptr;
    return _points[static_cast<std::size_t>(index)];
}

Engine::Transform* StandartWay::GetLastPoint() const {
    return _points.empty() ? nullptr : _points.back();
}

void StandartWay::VisitorMoveToPointGroupOnVisitorLeft(Game::Visitors::Common::Visitor* visitor, int pointIndex) {
    if (pointIndex >= LastIndex()) {
        OnVisitorFreed(visitor);
        return;
    }
    _visitorMoveToPointGroup->Add(visitor, *_points[static_cast<std::size_t>(pointIndex + 1)], pointIndex + 1);
}

void StandartWay::OnVisitorFreed(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::Ways
