// A gathering spot for one visitor that releases it on arrival, without turning; taking the visitor out also
// releases it through VisitorLeft.
#pragma once

#include "Game/Interaction/Gathering/Common/IGatheringPoint.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Interaction::Gathering {

class Point : public Engine::Component, public virtual Common::IGatheringPoint {
public:
    ~Point() override;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }

    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Stops the visitor and releases it as an arrival would, with VisitorLeft.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    // Stops and forgets the visitor with no event.
    void Clear();

    Game::Visitors::Common::Visitor* Visitor() const { return _visitor.Get(); }

private:
    void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
    void Release(Game::Visitors::Common::Visitor* visitor);
    void Unsubscribe();
    void SetIsBusy(bool isBusy);

    Engine::Event<bool> _busyChanged;
    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isBusy = false;
    Engine::Ref<Game::Visitors::Common::Visitor> _visitor;
};

}  // namespace Game::Interaction::Gathering
