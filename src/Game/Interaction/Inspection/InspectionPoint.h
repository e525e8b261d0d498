// One inspection spot: the visitor walks up, stays for the visit's time and is released where it stands.
#pragma once

#include <memory>

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Kelbo/Time/Timer/ITemporary.h"
#include "Kelbo/Time/Timer/ProgressTimer.h"

namespace Game::Interaction::Inspection {

class InspectionPoint : public Game::Interaction::Common::InteractionPoint, public Kelbo::Time::Timer::ITemporary {
public:
    InspectionPoint();
    ~InspectionPoint() override;

    Kelbo::Time::Timer::ITimer* Timer() override { return _timer.get(); }

    void Init(Kelbo::Common::Values::IValue<double>& interactTime) override;
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Placed on the spot at once; the visit's time starts once it is found to have arrived.
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Not supported: throws std::logic_error.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;

protected:
    // The visitor has arrived: the visit's timer starts.
    virtual void OnVisitorMovementStopped(Game::Visitors::Common::Visitor* visitor);
    virtual void OnTimerStopped();
    void StartTimer();

    // Stops hearing the walking visitor's arrival.
    void StopListening();

    // The visitor whose movement events are heard, followed weakly for the end of a run.
    Engine::Ref<Game::Visitors::Common::Visitor> _walking;

private:
    std::unique_ptr<Kelbo::Time::Timer::ProgressTimer> _timer;
    Kelbo::Common::Values::IValue<double>* _interactTime = nullptr;
    Engine::ScopedConnection<> _timerStopped;
};

}  // namespace Game::Interaction::Inspection
