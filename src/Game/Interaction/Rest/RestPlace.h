// Benches and beds of a room content: a visitor is offered to its seats in a random order and rests on the
// first that takes it. Visitors can be taken back out.
#pragma once

#include <vector>

#include "Game/Interaction/Common/InteractionPlace.h"

namespace Game::Interaction::Common {
class InteractionPoint;
}

namespace Game::Interaction::Rest {

class RestPlace : public Game::Interaction::Common::InteractionPlace {
public:
    Game::Improved::ImprovedState* ImprovedState() const override { return _improvedState; }
    void SetImprovedState(Game::Improved::ImprovedState* state) override { _improvedState = state; }
    // Inits every seat with the object's interaction time and opens with the object.
    void Init(Game::Improved::ImprovedState& state) override;

    // False while closed or busy; the seats are shuffled first.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // The first open, busy seat in the current order gives its visitor.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;

    // Scene data.
    void SetInteractionPoints(std::vector<Game::Interaction::Common::InteractionPoint*> points) {
        _interactionPoints = std::move(points);
    }
    const std::vector<Game::Interaction::Common::InteractionPoint*>& InteractionPoints() const {
        return _interactionPoints;
    }

private:
    bool Offer(Game::Visitors::Common::Visitor* visitor, bool load);
    void OnPointBusyChanged(bool isBusy);
    void OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<Game::Interaction::Common::InteractionPoint*> _interactionPoints;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    std::vector<Engine::ScopedConnection<bool>> _pointBusy;
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _pointVisitorLeft;
};

}  // namespace Game::Interaction::Rest
