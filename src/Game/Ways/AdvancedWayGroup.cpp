// Spawning onto the street and vanishing at its ends.
#include "Game/Ways/AdvancedWayGroup.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Ways/AdvancedWay.h"
#include "Kelbo/Common/Extensions/ListExtension.h"
#include "engine/Core/Runtime.h"
#include "engine/World/ObjectPool.h"

namespace Game::Ways {

// Connects to the end ways set at this moment, so the list must be filled before waking; ways
// given later would not be heard. The connections are kept for OnDestroy to cut.
void AdvancedWayGroup::Awake() {
    for (AdvancedWay* way : _endWays)
        if (way) _connections.push_back(way->VisitorLeft().Connect(this, &AdvancedWayGroup::OnEndWayVisitorLeft));
}

void AdvancedWayGroup::OnDestroy() {
    for (Engine::Connection& connection : _connections) connection.Disconnect();
    _connections.clear();
}

void AdvancedWayGroup::AddVisitor(Game::Visitors::Common::Visitor* visitor) {
    AdvancedWay* way = Kelbo::Common::Extensions::ListExtension::GetRandom(_spawnWays);
    if (!way || !way->GetStartPoint()) return;
    // The position comes first because the walk starts from where the visitor stands. With no
    // start point named, the way begins at index 0, the very spot just taken, and then leads on to
    // point 1.
    visitor->Movement()->SetPosition(*way->GetStartPoint(), true);
    way->AddVisitor(visitor, nullptr);
}

void AdvancedWayGroup::OnEndWayVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    // The object is destroyed only when the pool does not take it back.
    if (!Engine::ObjectPool::ReturnToPool(visitor->gameObject())) Engine::Destroy(&visitor->gameObject());
}

}  // namespace Game::Ways
