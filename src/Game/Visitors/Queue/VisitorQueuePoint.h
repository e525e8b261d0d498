// One place of a visitor queue: the visitor walks there, turns to the place's rotation and reports Reached.
#pragma once

#include "Kelbo/Common/IBusy.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Visitors::Queue {

class VisitorQueuePoint : public Engine::Component, public virtual Kelbo::Common::IBusy {
public:
    ~VisitorQueuePoint() override;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    // The visitor of this place stands ready.
    Engine::Event<> Reached;

    // The visitor holding the place, or null.
    Game::Visitors::Common::Visitor* Visitor() const { return _visitor.Get(); }

    // False when busy; the visitor is then left with the caller.
    virtual bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor);
    // The same for a restored visitor, placed here at once.
    virtual bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor);
    // Gives the visitor up, stopped; null when the place holds none.
    virtual Game::Visitors::Common::Visitor* ToFree();

protected:
    void SetVisitor(Game::Visitors::Common::Visitor* visitor);
    // Raises BusyChanged only on a change.
    void SetIsBusy(bool isBusy);

private:
    void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
    void OnActionCompleted(Game::Visitors::Common::Visitor* visitor);
    void Unsubscribe();

    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    Engine::Ref<Game::Visitors::Common::Visitor> _visitor;
};

}  // namespace Game::Visitors::Queue
