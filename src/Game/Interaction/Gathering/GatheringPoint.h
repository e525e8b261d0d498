// A gathering spot for one visitor at a time: it walks there, turns to the spot's rotation and is released.
#pragma once

#include "Game/Interaction/Gathering/Common/IGatheringPoint.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Interaction::Gathering {

class GatheringPoint : public Engine::Component, public virtual Common::IGatheringPoint {
public:
    ~GatheringPoint() override;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }

    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Cuts a walk or a turn short; no VisitorLeft.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;

    // The visitor walking here or turning, or null.
    Game::Visitors::Common::Visitor* Visitor() const { return _visitor.Get(); }

private:
    void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
    void OnActionCompleted(Game::Visitors::Common::Visitor* visitor);
    void Unsubscribe();
    void SetIsBusy(bool isBusy);

    Engine::Event<bool> _busyChanged;
    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isBusy = false;
    Engine::Ref<Game::Visitors::Common::Visitor> _visitor;
};

}  // namespace Game::Interaction::Gathering
