// Seats that stand on their own, bound to no improvable object: their visits are given an interaction time of 0.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "Kelbo/Common/IBusy.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Common {
class InteractionPoint;
}

namespace Game::Interaction::Rest {

class IndependentRestPlace : public Engine::Component, public virtual Kelbo::Common::IBusy {
public:
    Game::Delegates::VisitorLeft VisitorLeft;

    Engine::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

    // False when busy; the seats are shuffled first.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor);
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor);
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor);

    // Scene data.
    void SetInteractionPoints(std::vector<Game::Interaction::Common::InteractionPoint*> points) {
        _interactionPoints = std::move(points);
    }
    const std::vector<Game::Interaction::Common::InteractionPoint*>& InteractionPoints() const {
        return _interactionPoints;
    }

    void Awake() override;

private:
    bool Offer(Game::Visitors::Common::Visitor* visitor, bool load);
    void RecomputeBusy();
    void OnPointBusyChanged(bool isBusy);
    void OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<Game::Interaction::Common::InteractionPoint*> _interactionPoints;
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    // The seats' interaction time: 0.
    Kelbo::Common::Values::DoubleValue _interactTime{0.0};
    std::vector<Engine::ScopedConnection<bool>> _pointBusy;
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _pointVisitorLeft;
};

}  // namespace Game::Interaction::Rest
