// Placing a restored visitor and sending it on.
#include "Game/Ways/SinglePointWay.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Ways/Way.h"

namespace Game::Ways {

void SinglePointWay::LoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    visitor->Movement()->SetPosition(transform(), true);
    if (_nextWayData.NextWay) _nextWayData.NextWay->AddVisitor(visitor, _nextWayData.NextWayPoint);
}

}  // namespace Game::Ways
