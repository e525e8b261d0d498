// A set of interaction points taking visitors as one container: a random free point takes each visitor.
#pragma once

#include <memory>
#include <vector>

#include "Game/Interaction/Common/VisitorAdditive.h"
#include "Kelbo/Common/Values/IntValue.h"

namespace Game::Interaction::Common {

class InteractionPoint;
class InteractionPointCounter;

class InteractionPoints : public VisitorAdditive {
public:
    InteractionPoints();
    ~InteractionPoints() override;

    // Inits every point with the time, listens to them and counts their open points.
    void Init(Kelbo::Common::Values::IValue<double>& interactTime);
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Not offered: throws std::logic_error.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    // Open points minus the visitors held.
    int GetFreePlaceCount() const;

    Kelbo::Common::Values::IntValue& VisitorCount() { return _visitorCount; }
    const std::vector<InteractionPoint*>& Points() const { return _interactionPoints; }
    void SetInteractionPoints(std::vector<InteractionPoint*> points) { _interactionPoints = std::move(points); }

private:
    bool Take(Game::Visitors::Common::Visitor* visitor, bool load);
    void OnPointBusyChanged(bool isBusy);
    void OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor);
    void RecomputeBusy();

    std::vector<InteractionPoint*> _interactionPoints;
    Kelbo::Common::Values::IntValue _visitorCount{0};
    std::unique_ptr<InteractionPointCounter> _interactionPointCounter;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::Interaction::Common
