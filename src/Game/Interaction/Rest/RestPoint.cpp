// Entry spot, seat, timed rest and exit spot of one seat.
#include "Game/Interaction/Rest/RestPoint.h"

#include "Game/Interaction/Gathering/GatheringPoint.h"
#include "Game/Interaction/VisitDuration.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Interaction::Rest {

// Takes a visitor through one seat: the entry spot brings it in, that spot's VisitorLeft puts it
// on the seat, and the timer's Stopped puts it on the exit spot and reports it gone. The seat is
// held from the moment the entry spot accepts the visitor, not from when it sits down. Init has to
// run first, since it creates the timer and connects to the entry spot.
RestPoint::RestPoint() = default;
RestPoint::~RestPoint() = default;

void RestPoint::Init(Kelbo::Common::Values::IValue<double>& interactTime) {
    SetIsOpen(true);
    _interactTime = &interactTime;
    // The old connection goes before the timer it listens to is replaced.
    _timerStopped.Reset();
    _timer = std::make_unique<Kelbo::Time::Timer::ProgressTimer>();
    _inputVisitorLeft.Reset();
    if (_inputPoint) _inputVisitorLeft = _inputPoint->VisitorLeft().Connect(this, &RestPoint::OnInputPointVisitorLeft);
}

bool RestPoint::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    // Set before the entry spot is asked, because OnInputPointVisitorLeft ignores anyone who is
    // not this seat's visitor.
    SetVisitor(visitor);
    // An entry spot that is taken would leave the visitor standing and this seat held for good.
    if (!_inputPoint->TryAddVisitor(visitor)) {
        SetVisitor(nullptr);
        return false;
    }
    SetIsBusy(true);
    return true;
}

bool RestPoint::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    SetVisitor(visitor);
    SetIsBusy(true);
    visitor->Movement()->SetPosition(*_restPoint, false);
    StartRest();
    return true;
}

bool RestPoint::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    if (!IsBusy()) return false;
    visitor = Visitor();
    // If the entry spot still holds this visitor, it has not sat down yet, so no rest is running
    // and it is not moved to the exit.
    if (visitor && _inputPoint->Visitor() == visitor) {
        Game::Visitors::Common::Visitor* taken = nullptr;
        _inputPoint->TryGetVisitor(taken);
    } else {
        if (!_isInfiniteTime) {
            // Disconnected before Stop, so that stopping the timer cannot run OnTimerStopped and
            // report a visitor that is being taken out as one that left.
            _timerStopped.Reset();
            if (_timer && _timer->IsActive()) _timer->Stop();
        }
        if (visitor) visitor->Movement()->SetPosition(*_outputPoint, true);
    }
    SetVisitor(nullptr);
    SetIsBusy(false);
    return true;
}

void RestPoint::OnInputPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    // The entry spot may be heard by other seats too; only this seat's own visitor sits down here.
    if (!visitor || visitor != Visitor()) return;
    visitor->Movement()->SetPosition(*_restPoint, false);
    StartRest();
}

void RestPoint::StartRest() {
    if (_isInfiniteTime) return;
    _timerStopped = _timer->Stopped().Connect(this, &RestPoint::OnTimerStopped);
    // With an interaction time of 60 seconds the rest lasts between 54 and 66.
    _timer->Start(VisitDuration::Draw(*_interactTime), 0);
}

void RestPoint::OnTimerStopped() {
    _timerStopped.Reset();
    if (Game::Visitors::Common::Visitor* visitor = Visitor()) visitor->Movement()->SetPosition(*_outputPoint, true);
    OnVisitorLeft();
}

}  // namespace Game::Interaction::Rest
