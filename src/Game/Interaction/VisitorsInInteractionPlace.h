// Per-visitor counts of the points a visitor has used at one place, against how many it will use.
#pragma once

#include <vector>

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interaction {

class VisitorsInInteractionPlace {
public:
    struct VisitsData {
        Game::Visitors::Common::Visitor* Visitor = nullptr;
        int Counter = 0;  // points used after the first
        int Target = 0;   // points to use
    };

    void Add(Game::Visitors::Common::Visitor* visitor, int targetCounter);
    // True when the visitor has used all its points (or has no record); a target of t allows t points in all.
    bool AddVisitedPlace(Game::Visitors::Common::Visitor* visitor, bool isRemoveByIsCompletion);
    void Remove(Game::Visitors::Common::Visitor* visitor);

    const std::vector<VisitsData>& Visits() const { return _visits; }

private:
    std::vector<VisitsData> _visits;
};

}  // namespace Game::Interaction
