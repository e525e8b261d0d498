// Shelves, screens and machines of a room content: a visitor is offered to the spots in order and inspects at the
// first that takes it. Visitors cannot be taken back out.
#pragma once

#include <vector>

#include "Game/Interaction/Common/InteractionPlace.h"

namespace Game::Interaction::Common {
class InteractionPoint;
}

namespace Game::Interaction::Inspection {

class InspectionPlace : public Game::Interaction::Common::InteractionPlace {
public:
    Game::Improved::ImprovedState* ImprovedState() const override { return _improvedState; }
    void SetImprovedState(Game::Improved::ImprovedState* state) override { _improvedState = state; }
    // Inits every spot with the object's interaction time and opens with the object.
    void Init(Game::Improved::ImprovedState& state) override;

    // False while closed or busy; otherwise the spots in order, the first that takes the visitor.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Not supported: throws std::logic_error. Scenes are checked so that no take-out reaches an inspection place.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    bool IsAvailablePlace() const { return IsOpen() && !IsBusy(); }

    // Scene data.
    void SetInteractionPoints(std::vector<Game::Interaction::Common::InteractionPoint*> points) {
        _interactionPoints = std::move(points);
    }
    const std::vector<Game::Interaction::Common::InteractionPoint*>& InteractionPoints() const {
        return _interactionPoints;
    }

protected:
    std::vector<Game::Interaction::Common::InteractionPoint*>& Points() { return _interactionPoints; }

private:
    void OnPointBusyChanged(bool isBusy);
    void OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);

    std::vector<Game::Interaction::Common::InteractionPoint*> _interactionPoints;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    std::vector<Engine::ScopedConnection<bool>> _pointBusy;
    std::vector<Engine::ScopedConnection<Game::Visitors::Common::Visitor*>> _pointVisitorLeft;
};

}  // namespace Game::Interaction::Inspection
