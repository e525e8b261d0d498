// The walks in progress on one way. Idle walk records are kept in one reserve shared by every way, so walking
// allocates nothing once the reserve holds as many records as walks ever ran at once.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Game/Ways/VisitorMoveToPoint.h"
#include "engine/Core/Event.h"
#include "engine/Navigation/NavMeshPath.h"

namespace Engine {
class Transform;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class VisitorMoveToPointGroup {
public:
    VisitorMoveToPointGroup();
    ~VisitorMoveToPointGroup();
    VisitorMoveToPointGroup(const VisitorMoveToPointGroup&) = delete;
    VisitorMoveToPointGroup& operator=(const VisitorMoveToPointGroup&) = delete;

    // A visitor has reached the point of the given index (its record is back in the reserve by then).
    Engine::Event<Game::Visitors::Common::Visitor*, int> VisitorLeft;

    void Add(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point, int index);
    void Add(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path, int index);
    int VisitorCount() const { return _visitorCount; }

    // Idle records of every group; records hold no visitor and listen to nothing while they wait here.
    static std::size_t ReserveSize() { return _reserve.size(); }

private:
    VisitorMoveToPoint& GetVisitorMoveToPoint();
    void OnCompleted(VisitorMoveToPoint* record);

    inline static std::deque<std::unique_ptr<VisitorMoveToPoint>> _reserve;

    std::vector<std::unique_ptr<VisitorMoveToPoint>> _moves;
    int _visitorCount = 0;
};

}  // namespace Game::Ways
