// Every departure point of the scene, bound to the game state's points by id when the game scene is created.
#pragma once

#include <vector>

#include "Kelbo/Initialization/IInitiation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Core::World {
class WorldState;
}

namespace Game::GameWorld::Departure {

class DeptPoint;

class DeptPoints : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    // Binds to the world state singleton; without one there is nothing to bind and it logs a warning.
    void Init() override;
    // Throws std::out_of_range for a point whose id the state lacks (a fault of the scene data).
    void Init(Core::World::WorldState& world);

    void SetPoints(std::vector<DeptPoint*> points) { _points = std::move(points); }
    const std::vector<DeptPoint*>& Points() const { return _points; }
    std::vector<DeptPoint*>::const_iterator begin() const { return _points.begin(); }
    std::vector<DeptPoint*>::const_iterator end() const { return _points.end(); }

    // Departures made, passengers they carried and ticket profit reported since the scene started, for the run's
    // summary.
    int DeparturesMade() const { return _departures; }
    int PassengersCarried() const { return _passengers; }
    double TicketProfitReported() const { return _ticketProfit; }

private:
    void OnPointSent(int passengers, double profit);

    std::vector<DeptPoint*> _points;
    int _departures = 0;
    int _passengers = 0;
    double _ticketProfit = 0.0;
    std::vector<Engine::ScopedConnection<int, double>> _pointSent;
};

}  // namespace Game::GameWorld::Departure
