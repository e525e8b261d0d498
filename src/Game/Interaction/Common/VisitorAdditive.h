// Base of a scene component that takes visitors in: the events and a busy flag raised on change.
#pragma once

#include "Game/Interaction/Common/IVisitorAdditive.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Common {

class VisitorAdditive : public Engine::Component, public virtual IVisitorAdditive {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override = 0;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override = 0;
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override = 0;

protected:
    // Stores the flag and raises BusyChanged when it changes.
    virtual void SetIsBusy(bool isBusy);

    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;

private:
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
};

}  // namespace Game::Interaction::Common
