// Several spots in a row for one visitor.
#include "Game/Interaction/Inspection/LongInspectionPlace.h"

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Kelbo/Common/Extensions/Extension.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Interaction::Inspection {

using Game::Interaction::Common::InteractionPoint;

// Leads one visitor through several spots. A visitor taken by a first spot is recorded with a
// drawn number of spots; whenever a spot lets it go, OnVisitorLeft either finds it another one or
// lets it leave the place. The record is made only once a spot has accepted, so a refused visitor
// leaves no trace.
bool LongInspectionPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (!TryAddToNextPoint(visitor)) return false;
    _visitorsInInteractionPlace.Add(visitor, Kelbo::Common::Extensions::Extension::GetRandom(_countPlacesToVisit));
    return true;
}

// Loading asks the spots in their present order, without a shuffle of its own.
bool LongInspectionPlace::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (!IsOpen() || IsBusy()) return false;
    for (InteractionPoint* point : Points()) {
        if (point->TryLoadVisitor(visitor)) {
            _visitorsInInteractionPlace.Add(visitor,
                                            Kelbo::Common::Extensions::Extension::GetRandom(_countPlacesToVisit));
            return true;
        }
    }
    return false;
}

bool LongInspectionPlace::TryAddToNextPoint(Game::Visitors::Common::Visitor* visitor) {
    if (!IsOpen() || IsBusy()) return false;
    // Reorders the place's own list, so later loads follow the new order too.
    Kelbo::Common::Extensions::ListExtension::Shuffle(Points());
    for (InteractionPoint* point : Points())
        if (point->TryAddVisitor(visitor)) return true;
    return false;
}

// With spot A being left, B taken and C free, A and B refuse in whatever order they come and C
// takes the visitor. Were C taken as well, the record would be removed and the visitor would leave
// early.
void LongInspectionPlace::OnVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    if (!_visitorsInInteractionPlace.AddVisitedPlace(visitor, true)) {
        // The spot it leaves is still busy here, so another one is chosen.
        if (TryAddToNextPoint(visitor)) return;
        _visitorsInInteractionPlace.Remove(visitor);
    }
    InspectionPlace::OnVisitorLeft(visitor);
}

}  // namespace Game::Interaction::Inspection
