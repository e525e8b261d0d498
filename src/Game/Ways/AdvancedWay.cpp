// Handing a visitor on to the next way.
#include "Game/Ways/AdvancedWay.h"

namespace Game::Ways {

void AdvancedWay::OnVisitorFreed(Game::Visitors::Common::Visitor* visitor) {
    if (_nextWayData.NextWay) {
        _nextWayData.NextWay->AddVisitor(visitor, _nextWayData.NextWayPoint);
        return;
    }
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::Ways
