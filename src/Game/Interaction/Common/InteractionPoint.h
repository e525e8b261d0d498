// Base of the single-visitor points of interaction places (rest, inspection and wait points). Busy while it holds
// a visitor: walking in, staying, or leaving. The property Visitor() hides the type's name inside derived
// classes: name it there as Game::Visitors::Common::Visitor (or through a namespace alias).
#pragma once

#include "Game/Interaction/Common/IVisitorAdditive.h"
#include "Kelbo/Common/Occupied/IOccupied.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Common {

class InteractionPoint : public Engine::Component,
                         public virtual Kelbo::Common::Occupied::IOccupied,
                         public virtual IVisitorAdditive {
public:
    Engine::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }

    // The visitor held, or null.
    Game::Visitors::Common::Visitor* Visitor() const { return _visitor; }

    // The point opens itself here; timed points draw each visit from the interact time.
    virtual void Init(Kelbo::Common::Values::IValue<double>& interactTime) = 0;
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override = 0;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override = 0;
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override = 0;

protected:
    // Ends a visit: VisitorLeft first (so the point still counts as busy while the owner routes the visitor),
    // then the visitor is forgotten and the point freed.
    void OnVisitorLeft();

    void SetVisitor(Game::Visitors::Common::Visitor* visitor) { _visitor = visitor; }
    // Both raise their event only on a change.
    void SetIsOpen(bool isOpen);
    void SetIsBusy(bool isBusy);

    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;

private:
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
    bool _isOpen = false;
    bool _isBusy = false;
    Game::Visitors::Common::Visitor* _visitor = nullptr;
};

}  // namespace Game::Interaction::Common
