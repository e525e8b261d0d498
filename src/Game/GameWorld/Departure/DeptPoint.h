// A departure point (a bus platform) of the scene: binds its routes to their states and reports every departure
// of any of them. A closed point's routes stay inactive until the point opens.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Core::World {
class WorldTime;
}
namespace Game::Core::World::Departure {
class DeptPointState;
}
namespace Game::Core::World::Visitors {
class VisitorStateCollection;
}

namespace Game::GameWorld::Departure {

class Route;

class DeptPoint : public Engine::Component {
public:
    using DeptPointState = Core::World::Departure::DeptPointState;

    // Passengers and ticket profit of each departure of the point's routes.
    Engine::Event<int, double> Sent;

    // Throws std::out_of_range for a route whose id the state lacks (a fault of the scene data).
    void Init(DeptPointState& state, Core::World::WorldTime& worldTime,
              Core::World::Visitors::VisitorStateCollection& visitors);
    DeptPointState* State() const { return _state; }

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    void SetRoutes(std::vector<Route*> routes) { _routes = std::move(routes); }
    const std::vector<Route*>& Routes() const { return _routes; }
    std::vector<Route*>::const_iterator begin() const { return _routes.begin(); }
    std::vector<Route*>::const_iterator end() const { return _routes.end(); }

    void OnDestroy() override;

private:
    void OnRouteSent(int passengers, double profit);
    void OnStateOpenChanged(DeptPointState* state, bool isOpen);

    int _id = 0;
    std::vector<Route*> _routes;
    DeptPointState* _state = nullptr;
    std::vector<Engine::ScopedConnection<int, double>> _routeSent;
    Engine::ScopedConnection<DeptPointState*, bool> _stateOpenChanged;
};

}  // namespace Game::GameWorld::Departure
