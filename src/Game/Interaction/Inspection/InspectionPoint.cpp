// Walk up, timed stay, release.
#include "Game/Interaction/Inspection/InspectionPoint.h"

#include <stdexcept>

#include "Game/Interaction/VisitDuration.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Inspection {

// Runs a visit as a chain of events: TryAddVisitor marks the spot busy and starts the walk, the
// movement's Stopped starts the timer, and the timer's end releases the visitor. Init must come
// before the first visitor, as it makes the timer and stores the interaction time. _walking stays
// set from the start of the walk to the timer's end, so that a subclass can still reach the
// visitor after the arrival.
InspectionPoint::InspectionPoint() = default;
InspectionPoint::~InspectionPoint() {
    StopListening();
}

void InspectionPoint::Init(Kelbo::Common::Values::IValue<double>& interactTime) {
    // Disconnected while the old timer still exists; the next line destroys it.
    _timerStopped.Reset();
    _timer = std::make_unique<Kelbo::Time::Timer::ProgressTimer>();
    SetIsOpen(true);
    _interactTime = &interactTime;
}

bool InspectionPoint::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    SetIsBusy(true);
    SetVisitor(visitor);
    _walking = visitor;
    // Heard before Move, so that a stop raised within that call is not missed.
    visitor->Movement()->Stopped.Add(this, &InspectionPoint::OnVisitorMovementStopped);
    visitor->Movement()->Move(transform().Position());
    return true;
}

// The busy check comes first, so that a refused visitor is not moved. The qualified call skips any
// override of TryAddVisitor in a subclass.
bool InspectionPoint::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    visitor->Movement()->SetPosition(transform(), true);
    return InspectionPoint::TryAddVisitor(visitor);
}

bool InspectionPoint::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    throw std::logic_error("an inspection point cannot give a visitor back");
}

void InspectionPoint::OnVisitorMovementStopped(Game::Visitors::Common::Visitor* /*visitor*/) {
    StopListening();
    StartTimer();
}

void InspectionPoint::StartTimer() {
    _timerStopped = _timer->Stopped().Connect(this, &InspectionPoint::OnTimerStopped);
    // The time is drawn anew for each visit from the value's current state, so the object behind
    // _interactTime must outlive the visits.
    _timer->Start(VisitDuration::Draw(*_interactTime), 0);
}

void InspectionPoint::OnTimerStopped() {
    _timerStopped.Reset();
    // Cleared before OnVisitorLeft, so that a visitor added during that call keeps its own
    // _walking.
    _walking = nullptr;
    OnVisitorLeft();
}

void InspectionPoint::StopListening() {
    Game::Visitors::Common::Visitor* visitor = _walking.Get();
    if (!visitor || !visitor->Movement()) return;
    visitor->Movement()->Stopped.Remove(this, &InspectionPoint::OnVisitorMovementStopped);
}

}  // namespace Game::Interaction::Inspection
