// Counting, boarding and paying for the passengers of one route.
#include "Game/GameWorld/Departure/BoardingPlace.h"

#include "Game/Core/World/Departure/RouteState.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Interaction/Gathering/EntryPointGroup.h"
#include "Game/Interaction/Wait/WaitPlace.h"
#include "Game/Visitors/Common/Visitor.h"

namespace Game::GameWorld::Departure {

// Keeps the passenger tally in two parts: the count in the route state and the kind ids here,
// which GetProfit turns into money. A visitor is counted on getting a spot at the wait place, not
// on boarding, so SendForBoarding leaves the tally alone and ClearBoarding empties it. AddVisitor
// refuses everyone until Init has run and a wait place is set.
void BoardingPlace::Init(RouteState& routeState, Core::World::Visitors::VisitorStateCollection& visitors) {
    _routeState = &routeState;
    _visitors = &visitors;
}

bool BoardingPlace::AddVisitor(Visitor* visitor) {
    if (!visitor || !_routeState || !_waitPlace) return false;
    // The spot is taken first, so a refusal returns before the count or the ids change.
    if (!_waitPlace->TryAddVisitor(visitor)) return false;
    _routeState->SetVisitorCount(_routeState->VisitorCount() + 1);
    _visitorIds.push_back(visitor->Id());
    return true;
}

void BoardingPlace::SendForBoarding() {
    if (!_waitPlace) return;
    for (Visitor* visitor : _waitPlace->GetVisitors()) {
        if (!visitor) continue;
        // Without load points the visitor is removed at once; its id stays in the tally and is
        // still paid for.
        if (_loadPoints && !_loadPoints->Places().empty())
            _loadPoints->AddVisitor(visitor);
        else
            visitor->Destroy();
    }
}

double BoardingPlace::GetProfit(double ticketPrice) const {
    double profit = 0.0;
    if (!_visitors) return profit;
    for (int id : _visitorIds) {
        const auto* kind = _visitors->GetItem(id);
        // An id with no known kind pays the plain price: at a price of 10, a bonus of 1.5 and one
        // unknown kind give 15 + 10 = 25.
        profit += ticketPrice * (kind ? kind->TotalBonus().Value() : 1.0);
    }
    return profit;
}

void BoardingPlace::ClearBoarding() {
    if (_routeState) _routeState->SetVisitorCount(0);
    _visitorIds.clear();
}

void BoardingPlace::SetVisitorCount(int count) {
    if (!_routeState) return;
    _routeState->SetVisitorCount(count);
    _visitorIds.clear();
    // Without the visitor collection the count is still restored but no ids are, so GetProfit
    // gives 0.
    for (int i = 0; i < count && _visitors; ++i)
        if (const auto* kind = _visitors->GetRandom()) _visitorIds.push_back(kind->Id());
}

int BoardingPlace::VisitorCount() const { return _routeState ? _routeState->VisitorCount() : 0; }

void BoardingPlace::OnEnable() {
    if (_loadPoints)
        _loadPointsVisitorLeft = _loadPoints->VisitorLeft.Connect(this, &BoardingPlace::OnLoadPointsVisitorLeft);
}

void BoardingPlace::OnDisable() { _loadPointsVisitorLeft.Reset(); }

void BoardingPlace::OnLoadPointsVisitorLeft(Visitor* visitor) {
    if (visitor) visitor->Destroy();
}

}  // namespace Game::GameWorld::Departure
