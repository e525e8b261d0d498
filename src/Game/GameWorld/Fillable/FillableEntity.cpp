// Filling, emptying and showing one bin or machine.
#include "Game/GameWorld/Fillable/FillableEntity.h"

#include "Game/Core/World/Fillable/FillableState.h"
#include "Game/Interaction/Common/InteractionPlace.h"
#include "Kelbo/Common/Extensions/Extension.h"
#include "Kelbo/Time/Timer/TimeTimer.h"

namespace Game::GameWorld::Fillable {

// Runs a loop of single waits: StartTimer arms the timer with a random length, its stop adds one
// unit to the progress, and the progress reports fullness through OnFulled. The loop pauses while
// the entity is full or its place is closed, and each handler ends by trying to start it again.
// Init has to come first, because it binds the state and creates the timer.
FillableEntity::FillableEntity() = default;
FillableEntity::~FillableEntity() = default;

bool FillableEntity::IsOpen() const { return !_interactionPlace || _interactionPlace->IsOpen(); }

void FillableEntity::SetIsVisible(bool isVisible) {
    if (_isVisible == isVisible) return;
    _isVisible = isVisible;
    VisibleChanged.Raise(isVisible);
}

void FillableEntity::Init(FillableState& state) {
    _timerStopped.Reset();
    _fillingTimer = std::make_unique<Kelbo::Time::Timer::TimeTimer>();
    _state = &state;
    _lastFillTime = Engine::WallClock::Now();
    // Set before StartTimer below, so an entity that is already full starts no wait.
    SetIsFull(state.Progress().IsFull() && IsOpen());
    // Listening before the first run starts, so a run of no length still fills.
    _timerStopped = _fillingTimer->Stopped().Connect(this, &FillableEntity::OnTimerStopped);
    _fulled = state.Progress().Fulled.Connect(this, &FillableEntity::OnFulled);
    _placeOpenChanged.Reset();
    // Only a place that is closed now is watched; the connection is dropped at its first opening.
    if (!IsOpen()) _placeOpenChanged = _interactionPlace->OpenChanged().Connect(this, &FillableEntity::OnPlaceOpenChanged);
    StartTimer();
}

void FillableEntity::Clear() {
    if (_state) _state->Clear(false);
}

void FillableEntity::StartTimer() {
    if (!_state || !_fillingTimer || _isFull || !IsOpen()) return;
    // Several handlers end up here, so a running wait is left as it is and gets no second Add.
    if (_fillingTimer->IsActive()) return;
    const double seconds = Kelbo::Common::Extensions::Extension::GetRandom(_state->Config().FillingTimeInterval);
    _fillingTimer->Add(seconds);
}

void FillableEntity::OnTimerStopped() {
    if (!_state) return;
    _state->Progress().Add(1);
    StartTimer();
}

void FillableEntity::OnPlaceOpenChanged(bool /*isOpen*/) {
    if (!IsOpen()) return;
    _placeOpenChanged.Reset();
    // Progress that became full behind a closed place was held back by OnFulled, so it is read
    // again here.
    SetIsFull(_state && _state->Progress().IsFull());
    StartTimer();
}

void FillableEntity::OnFulled(bool isFull) {
    SetIsFull(isFull && IsOpen());
    StartTimer();
}

void FillableEntity::SetIsFull(bool isFull) {
    if (_isFull == isFull) return;
    _isFull = isFull;
    _fullChanged.Raise(isFull);
}

void FillableEntity::OnDestroy() {
    _timerStopped.Reset();
    _fulled.Reset();
    _placeOpenChanged.Reset();
    _fillingTimer.reset();
}

}  // namespace Game::GameWorld::Fillable
