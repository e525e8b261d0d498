// A way of scene points walked in order; at the last point the way's owner hears of the visitor.
#pragma once

#include <utility>
#include <vector>

#include "Game/Ways/VisitorMoveToPointGroup.h"
#include "Game/Ways/Way.h"

namespace Game::Ways {

class StandartWay : public Way {
public:
    StandartWay();
    ~StandartWay() override;

    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    void AddVisitor(Game::Visitors::Common::Visitor* visitor, Engine::Transform* startPoint) override;
    void AddVisitor(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path) override;
    // Null for an index off the way.
    Engine::Transform* GetPoint(int index) const override;
    Engine::Transform* GetLastPoint() const override;
    Engine::Transform* GetStartPoint() const { return GetPoint(0); }
    // The point of the way that is startPoint, with its index; the first point and 0 when there is none.
    std::pair<Engine::Transform*, int> GetStartPointData(const Engine::Transform* startPoint) const;
    int VisitorCount() const { return _visitorMoveToPointGroup->VisitorCount(); }

    const std::vector<Engine::Transform*>& Points() const { return _points; }
    // Set in the scene.
    void SetPoints(std::vector<Engine::Transform*> points) { _points = std::move(points); }

    void Awake() override;
    void OnDestroy() override;

protected:
    // A visitor reached point pointIndex: on to the next point, or freed at the last.
    virtual void VisitorMoveToPointGroupOnVisitorLeft(Game::Visitors::Common::Visitor* visitor, int pointIndex);
    // A visitor reached the last point.
    virtual void OnVisitorFreed(Game::Visitors::Common::Visitor* visitor);

    VisitorMoveToPointGroup& Moves() { return *_visitorMoveToPointGroup; }
    int LastIndex() const { return static_cast<int>(_points.size()) - 1; }

    std::vector<Engine::Transform*> _points;
    Game::Delegates::VisitorLeft _visitorLeft;

private:
    std::unique_ptr<VisitorMoveToPointGroup> _visitorMoveToPointGroup;
    Engine::ScopedConnection<Game::Visitors::Common::Visitor*, int> _groupLeft;
};

}  // namespace Game::Ways
