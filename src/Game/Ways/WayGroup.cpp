// A random member of the group walks each visitor.
#include "Game/Ways/WayGroup.h"

#include <stdexcept>

#include "Kelbo/Common/Extensions/ListExtension.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::Ways {

// Hands each visitor to one randomly picked member way and raises any member's VisitorLeft again
// as the group's own, so an owner needs to listen to the group alone. Awake connects to the ways
// held at that moment, so SetWays has to come before it for the new members to be heard.
void WayGroup::Awake() {
    for (Way* way : _ways)
        if (way) _connections.push_back(way->VisitorLeft().Connect(this, &WayGroup::OnWayVisitorLeft));
}

void WayGroup::OnDestroy() {
    for (Engine::Connection& connection : _connections) connection.Disconnect();
    _connections.clear();
}

void WayGroup::OnWayVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

void WayGroup::AddVisitor(Game::Visitors::Common::Visitor* visitor, Engine::Transform*) {
    Way* way = Kelbo::Common::Extensions::ListExtension::GetRandom(_ways);
    // The null start point makes the member walk from its first point. When no way is picked, the
    // visitor is not walked and VisitorLeft is not raised for it.
    if (way) way->AddVisitor(visitor, nullptr);
}

void WayGroup::AddVisitor(Game::Visitors::Common::Visitor*, const Engine::NavMeshPath&) {
    Engine::Log::Warning("This (", gameObject().Name(), ")");
    throw std::logic_error("WayGroup cannot walk a visitor along a path");
}

Engine::Transform* WayGroup::GetPoint(int) const {
    throw std::logic_error("WayGroup has no points of its own");
}

Engine::Transform* WayGroup::GetLastPoint() const {
    throw std::logic_error("WayGroup has no points of its own");
}

}  // namespace Game::Ways
