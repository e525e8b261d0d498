// One seat: the visitor walks to the entry spot and turns, is placed on the seat with navigation off, rests for
// the visit's time (or until taken out when the rest is endless) and leaves from the exit spot.
#pragma once

#include <memory>

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Kelbo/Time/Timer/ITemporary.h"
#include "Kelbo/Time/Timer/ProgressTimer.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Gathering {
class GatheringPoint;
}

namespace Game::Interaction::Rest {

class RestPoint : public Game::Interaction::Common::InteractionPoint, public Kelbo::Time::Timer::ITemporary {
public:
    RestPoint();
    ~RestPoint() override;

    Kelbo::Time::Timer::ITimer* Timer() override { return _timer.get(); }

    // Opens the seat and keeps the interaction time (seconds) that every rest is drawn from.
    void Init(Kelbo::Common::Values::IValue<double>& interactTime) override;
    // False when busy or when the entry spot refuses the visitor.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Seats the visitor at once.
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Still on its way: stopped where it is, the entry spot freed. Seated: put on the exit spot. No VisitorLeft.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;

    // Scene data.
    void SetInputPoint(Game::Interaction::Gathering::GatheringPoint* point) { _inputPoint = point; }
    void SetRestPoint(Engine::Transform* point) { _restPoint = point; }
    void SetOutputPoint(Engine::Transform* point) { _outputPoint = point; }
    void SetIsInfiniteTime(bool isInfinite) { _isInfiniteTime = isInfinite; }
    Game::Interaction::Gathering::GatheringPoint* InputPoint() const { return _inputPoint; }
    Engine::Transform* Seat() const { return _restPoint; }
    Engine::Transform* OutputPoint() const { return _outputPoint; }
    bool IsInfiniteTime() const { return _isInfiniteTime; }

private:
    void OnInputPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);
    void StartRest();
    void OnTimerStopped();

    Game::Interaction::Gathering::GatheringPoint* _inputPoint = nullptr;
    Engine::Transform* _restPoint = nullptr;
    Engine::Transform* _outputPoint = nullptr;
    bool _isInfiniteTime = false;
    std::unique_ptr<Kelbo::Time::Timer::ProgressTimer> _timer;
    Kelbo::Common::Values::IValue<double>* _interactTime = nullptr;
    Engine::ScopedConnection<Game::Visitors::Common::Visitor*> _inputVisitorLeft;
    Engine::ScopedConnection<> _timerStopped;
};

}  // namespace Game::Interaction::Rest
