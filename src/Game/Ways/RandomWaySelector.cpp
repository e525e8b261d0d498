// A junction's random choice of out-way.
#include "Game/Ways/RandomWaySelector.h"

#include "Game/Ways/Way.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Ways {

void RandomWaySelector::Awake() {
    // The in-way must be set before waking, as this is the only place it is connected.
    if (_inWay) _inWayLeft = _inWay->VisitorLeft().Connect(this, &RandomWaySelector::OnInWayVisitorLeft);
}

void RandomWaySelector::OnDestroy() {
    _inWayLeft.Disconnect();
}

void RandomWaySelector::OnInWayVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    Way* way = Kelbo::Common::Extensions::ListExtension::GetRandom(_outWays);
    // Naming no start point makes a standard way begin at its first point.
    if (way) way->AddVisitor(visitor, nullptr);
}

}  // namespace Game::Ways
