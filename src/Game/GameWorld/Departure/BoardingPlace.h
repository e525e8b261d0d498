// The platform of one route: called visitors wait on its wait place, board through its load points (and leave the
// world there), and their kinds make the departure's ticket profit. The passenger count is the route's saved one.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Departure {
class RouteState;
}
namespace Game::Core::World::Visitors {
class VisitorStateCollection;
}
namespace Game::Interaction::Wait {
class WaitPlace;
}
namespace Game::Interaction::Gathering {
class EntryPointGroup;
}
namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Departure {

class BoardingPlace : public Engine::Component {
public:
    using RouteState = Core::World::Departure::RouteState;
    using Visitor = Visitors::Common::Visitor;

    void Init(RouteState& routeState, Core::World::Visitors::VisitorStateCollection& visitors);

    // Sends the visitor to a spot of the wait place and counts it as a passenger. False, with nothing counted,
    // when the wait place has no free spot: the caller keeps the visitor.
    bool AddVisitor(Visitor* visitor);
    // Everyone waiting walks to the load points; each one that reaches them leaves the world.
    void SendForBoarding();
    // Ticket price x the total bonus of each passenger's kind, summed.
    double GetProfit(double ticketPrice) const;
    void ClearBoarding();
    // A resumed cycle: n passengers of random kinds (the walking visitors are not restored).
    void SetVisitorCount(int count);
    int VisitorCount() const;
    const std::vector<int>& VisitorIds() const { return _visitorIds; }

    // Scene data.
    void SetWaitPlace(Interaction::Wait::WaitPlace* place) { _waitPlace = place; }
    void SetLoadPoints(Interaction::Gathering::EntryPointGroup* points) { _loadPoints = points; }
    Interaction::Wait::WaitPlace* WaitPlace() const { return _waitPlace; }
    Interaction::Gathering::EntryPointGroup* LoadPoints() const { return _loadPoints; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoadPointsVisitorLeft(Visitor* visitor);

    Interaction::Wait::WaitPlace* _waitPlace = nullptr;
    Interaction::Gathering::EntryPointGroup* _loadPoints = nullptr;
    RouteState* _routeState = nullptr;
    Core::World::Visitors::VisitorStateCollection* _visitors = nullptr;
    std::vector<int> _visitorIds;
    Engine::ScopedConnection<Visitor*> _loadPointsVisitorLeft;
};

}  // namespace Game::GameWorld::Departure
