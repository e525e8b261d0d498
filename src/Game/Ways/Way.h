// A walkway: an ordered list of scene points a visitor walks one after another.
#pragma once

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Navigation/NavMeshPath.h"

namespace Engine {
class Transform;
}

namespace Game::Ways {

class Way : public Engine::Component {
public:
    // Raised when a visitor is done with the way and its owner routes it on.
    virtual Game::Delegates::VisitorSink& VisitorLeft() = 0;
    // Walks the way from startPoint (null, or a point not on the way: from the first point).
    virtual void AddVisitor(Game::Visitors::Common::Visitor* visitor, Engine::Transform* startPoint) = 0;
    // Walks the path, whose end counts as the way's first point, then on along the way.
    virtual void AddVisitor(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path) = 0;
    virtual Engine::Transform* GetPoint(int index) const = 0;
    virtual Engine::Transform* GetLastPoint() const = 0;
};

}  // namespace Game::Ways
