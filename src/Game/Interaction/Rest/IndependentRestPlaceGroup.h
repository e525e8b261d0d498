// Several independent rest places used as one: a visitor goes to the first free place in a shuffled order.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "Kelbo/Common/IBusy.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Rest {

class IndependentRestPlace;

class IndependentRestPlaceGroup : public Engine::Component, public virtual Kelbo::Common::IBusy {
public:
    Game::Delegates::VisitorLeft VisitorLeft;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor);
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor);
    // The first place in order that gives a visitor.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor);

    // Scene data.
    void SetPlaces(std::vector<IndependentRestPlace*> places) { _places = std::move(places); }
    const std::vector<IndependentRestPlace*>& Places() const { return _places; }

    void Awake() override;

private:
    bool Offer(Game::Visitors::Common::Visitor* visitor, bool load);
    void RecomputeBusy();
    void OnPlaceBusyChanged(bool isBusy);
    void OnPlaceVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<IndependentRestPlace*> _places;
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    std::vector<Engine::ScopedConnection<bool>> _placeBusy;
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _placeVisitorLeft;
};

}  // namespace Game::Interaction::Rest
