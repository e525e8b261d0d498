// Ways joined as one: each visitor walks a random member; the members' VisitorLeft is the group's.
#pragma once

#include <utility>
#include <vector>

#include "Game/Ways/Way.h"

namespace Game::Ways {

class WayGroup : public Way {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    // A random member walks the visitor from its first point; startPoint is not used.
    void AddVisitor(Game::Visitors::Common::Visitor* visitor, Engine::Transform* startPoint) override;
    // A group has no single path to follow: throws std::logic_error.
    void AddVisitor(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path) override;
    // Throws std::logic_error.
    Engine::Transform* GetPoint(int index) const override;
    // Throws std::logic_error.
    Engine::Transform* GetLastPoint() const override;

    const std::vector<Way*>& Ways() const { return _ways; }
    void SetWays(std::vector<Way*> ways) { _ways = std::move(ways); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnWayVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<Way*> _ways;
    Game::Delegates::VisitorLeft _visitorLeft;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::Ways
