// Visit records of a place that sends one visitor to several of its points.
#include "Game/Interaction/VisitorsInInteractionPlace.h"

#include <algorithm>

namespace Game::Interaction {

// Keeps a flat list of visit records looked up by visitor pointer: Add opens one at zero,
// AddVisitedPlace advances it, and Remove drops it before completion.
void VisitorsInInteractionPlace::Add(Game::Visitors::Common::Visitor* visitor, int targetCounter) {
    _visits.push_back(VisitsData{visitor, 0, targetCounter});
}

bool VisitorsInInteractionPlace::AddVisitedPlace(Game::Visitors::Common::Visitor* visitor,
                                                 bool isRemoveByIsCompletion) {
    auto it =
        std::find_if(_visits.begin(), _visits.end(), [visitor](const VisitsData& v) { return v.Visitor == visitor; });
    if (it == _visits.end()) return true;
    // With a target of 3, the first two calls move the counter to 1 and 2 and return false; the
    // third returns true.
    if (it->Counter + 1 < it->Target) {
        ++it->Counter;
        return false;
    }
    // A finished record that is kept goes on answering true, as its counter no longer moves.
    if (isRemoveByIsCompletion) _visits.erase(it);
    return true;
}

void VisitorsInInteractionPlace::Remove(Game::Visitors::Common::Visitor* visitor) {
    auto it =
        std::find_if(_visits.begin(), _visits.end(), [visitor](const VisitsData& v) { return v.Visitor == visitor; });
    if (it != _visits.end()) _visits.erase(it);
}

}  // namespace Game::Interaction
