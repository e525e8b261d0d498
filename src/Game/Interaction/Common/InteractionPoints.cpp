// A random free point takes each visitor; the set is busy when no point is free.
#include "Game/Interaction/Common/InteractionPoints.h"

#include <stdexcept>

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Game/Interaction/Common/InteractionPointCounter.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Interaction::Common {

// Spreads visitors over single-visitor points and presents them as one container. Init must run
// first: it prepares the points, subscribes to them and builds the open-point counter. A visitor
// then goes through Take to a point, and comes back through that point's VisitorLeft, which is
// raised again from here. The busy flag is recomputed from the points, while the visitor count is
// kept separately.
InteractionPoints::InteractionPoints() = default;

InteractionPoints::~InteractionPoints() {
    for (Engine::Connection& connection : _connections) connection.Disconnect();
}

void InteractionPoints::Init(Kelbo::Common::Values::IValue<double>& interactTime) {
    // A repeated Init would otherwise leave each point connected twice and count every departure
    // double.
    for (Engine::Connection& connection : _connections) connection.Disconnect();
    _connections.clear();
    for (InteractionPoint* point : _interactionPoints) {
        if (!point) continue;
        point->Init(interactTime);
        _connections.push_back(point->BusyChanged().Connect(this, &InteractionPoints::OnPointBusyChanged));
        _connections.push_back(point->VisitorLeft().Connect(this, &InteractionPoints::OnPointVisitorLeft));
    }
    // Built after the points' own Init, so those that opened there are counted at once and only
    // the rest are listened to.
    _interactionPointCounter = std::make_unique<InteractionPointCounter>(_interactionPoints);
    RecomputeBusy();
}

bool InteractionPoints::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Take(visitor, false);
}

bool InteractionPoints::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    return Take(visitor, true);
}

bool InteractionPoints::Take(Game::Visitors::Common::Visitor* visitor, bool load) {
    if (IsBusy()) return false;
    // Shuffles the member list itself, so the order seen through Points() changes with each
    // attempt; a point that refuses just passes the turn to the next.
    Kelbo::Common::Extensions::ListExtension::Shuffle(_interactionPoints);
    for (InteractionPoint* point : _interactionPoints) {
        if (!point) continue;
        if (load ? point->TryLoadVisitor(visitor) : point->TryAddVisitor(visitor)) {
            _visitorCount.Add(1);
            return true;
        }
    }
    return false;
}

bool InteractionPoints::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    throw std::logic_error("InteractionPoints does not give visitors out");
}

// With 4 open points and 3 visitors held this gives 1; before Init the open count is taken as 0.
int InteractionPoints::GetFreePlaceCount() const {
    const int open = _interactionPointCounter ? _interactionPointCounter->Value() : 0;
    return open - _visitorCount.Value();
}

void InteractionPoints::OnPointBusyChanged(bool) {
    RecomputeBusy();
}

void InteractionPoints::OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    // Lowered before the event, so a listener asking for the free place count already sees this
    // visitor gone.
    _visitorCount.Add(-1);
    _visitorLeft.Raise(visitor);
}

void InteractionPoints::RecomputeBusy() {
    // Stays true when the list is empty or holds only nulls, so such a set refuses everyone.
    bool allBusy = true;
    for (const InteractionPoint* point : _interactionPoints)
        if (point && !point->IsBusy()) {
            allBusy = false;
            break;
        }
    SetIsBusy(allBusy);
}

}  // namespace Game::Interaction::Common
