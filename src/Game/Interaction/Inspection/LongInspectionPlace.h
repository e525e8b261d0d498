// An inspection place where one visitor uses several spots in a row, each chosen at random among the free ones,
// and leaves early when no other spot is free.
#pragma once

#include "Game/Interaction/Inspection/InspectionPlace.h"
#include "Game/Interaction/VisitorsInInteractionPlace.h"
#include "engine/Math/Math.h"

namespace Game::Interaction::Inspection {

class LongInspectionPlace : public InspectionPlace {
public:
    // Records the visitor with a number of spots to use drawn from the range, both ends included.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override;

    // Scene data: the fewest and most spots a visitor uses; 1 to 3 by default.
    void SetCountPlacesToVisit(Engine::Vector2Int range) { _countPlacesToVisit = range; }
    Engine::Vector2Int CountPlacesToVisit() const { return _countPlacesToVisit; }

protected:
    // A spot is done with the visitor: on to another free spot, or out of the place.
    void OnVisitorLeft(Game::Visitors::Common::Visitor* visitor) override;

private:
    bool TryAddToNextPoint(Game::Visitors::Common::Visitor* visitor);

    Engine::Vector2Int _countPlacesToVisit{1, 3};
    Game::Interaction::VisitorsInInteractionPlace _visitorsInInteractionPlace;
};

}  // namespace Game::Interaction::Inspection
