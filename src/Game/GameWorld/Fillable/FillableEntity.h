// A rubbish bin or vending machine of the scene: fills a unit at a time on a wall-clock timer while its place is
// open and it is not full; emptied by a tap (paid) or by the auto-collect manager.
#pragma once

#include <memory>

#include "Kelbo/Common/IFullable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/System/WallClock.h"

namespace Game::Core::World::Fillable {
class FillableState;
}
namespace Game::Interaction::Common {
class InteractionPlace;
}
namespace Kelbo::Time::Timer {
class TimeTimer;
}

namespace Game::GameWorld::Fillable {

class FillableEntity : public Engine::Component, public virtual Kelbo::Common::IFullable {
public:
    using FillableState = Core::World::Fillable::FillableState;

    FillableEntity();
    ~FillableEntity() override;

    // Raised only on change.
    Engine::Sink<bool>& FullChanged() override { return _fullChanged; }
    Engine::Event<bool> VisibleChanged;
    bool IsFull() const override { return _isFull; }
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool isVisible);
    // The place it stands on is open; true without a place.
    bool IsOpen() const;
    FillableState* State() const { return _state; }
    int Id() const { return _id; }
    Kelbo::Time::Timer::TimeTimer* FillingTimer() const { return _fillingTimer.get(); }

    void Init(FillableState& state);
    // Empties it with its Cleared event, which pays.
    void Clear();

    // Scene data.
    void SetId(int id) { _id = id; }
    void SetInteractionPlace(Interaction::Common::InteractionPlace* place) { _interactionPlace = place; }

    void OnDestroy() override;

protected:
    int _id = 0;

private:
    void StartTimer();
    void OnTimerStopped();
    void OnPlaceOpenChanged(bool isOpen);
    void OnFulled(bool isFull);
    void SetIsFull(bool isFull);

    Interaction::Common::InteractionPlace* _interactionPlace = nullptr;
    Engine::Event<bool> _fullChanged;
    bool _isFull = false;
    bool _isVisible = true;
    FillableState* _state = nullptr;
    Engine::Instant _lastFillTime{};
    std::unique_ptr<Kelbo::Time::Timer::TimeTimer> _fillingTimer;
    Engine::ScopedConnection<bool> _placeOpenChanged;
    Engine::ScopedConnection<> _timerStopped;
    Engine::ScopedConnection<bool> _fulled;
};

class RubbishBin : public FillableEntity {};
class VendingMachine : public FillableEntity {};

}  // namespace Game::GameWorld::Fillable
