// Single desk point.
#include "Game/GameWorld/Service/SingleServicePoint.h"

#include <stdexcept>
#include <string>

namespace Game::GameWorld::Service {

// Serves one visitor at a time by handing it to an interaction point and mirroring the outcome in
// the visitor count and busy flag. Init must come first: it binds the state and connects the
// handler that frees the point again.
SingleServicePoint::SingleServicePoint(int id, InteractionPoint* interactionPoint)
    : _interactionPoint(interactionPoint) {
    // The id belongs to the base class, so it cannot go in the initializer list.
    _id = id;
}

void SingleServicePoint::Init(PointState& state) {
    InteractionPoint* point = _interactionPoint.Get();
    if (!point)
        throw std::logic_error("The single service point " + std::to_string(_id) + " has no interaction point.");
    Bind(state);
    // Nothing else gives the interaction point its time, and a point that was never given one stays closed.
    point->Init(state.ServiceTime());
    _interactionVisitorLeft = point->VisitorLeft().Connect(this, &SingleServicePoint::OnInteractionPointVisitorLeft);
    // Raised last, so Bound listeners find the state and the interaction point ready.
    RaiseBound();
}

int SingleServicePoint::GetFreePlacesCount() const {
    return CanTake() ? 1 : 0;
}

bool SingleServicePoint::TryAddVisitor(Visitor* visitor) {
    // CanTake also rules out a null interaction point, so it has to be tested before the call
    // through it.
    if (!CanTake() || !_interactionPoint->TryAddVisitor(visitor)) return false;
    Took();
    return true;
}

bool SingleServicePoint::TryLoadVisitor(Visitor* visitor) {
    if (!CanTake() || !_interactionPoint->TryLoadVisitor(visitor)) return false;
    Took();
    return true;
}

void SingleServicePoint::OnDestroy() {
    _interactionVisitorLeft.Reset();
}

bool SingleServicePoint::CanTake() const {
    InteractionPoint* point = _interactionPoint.Get();
    return IsStateOpen() && point && !point->IsBusy();
}

void SingleServicePoint::Took() {
    SetVisitorCount(1);
    SetIsBusy(true);
}

void SingleServicePoint::OnInteractionPointVisitorLeft(Visitor* visitor) {
    // Listeners run before the reset, so they still read a count of 1 and a busy point here.
    _visitorLeft.Raise(visitor);
    SetVisitorCount(0);
    SetIsBusy(false);
}

}  // namespace Game::GameWorld::Service
