// Binding every point of the scene to its state.
#include "Game/GameWorld/Departure/DeptPoints.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "engine/System/Log.h"

namespace Game::GameWorld::Departure {

// Pairs the scene's points with the business state's points by id, starts each one and adds up the
// departures they report. A departure travels from a route through its point's Sent to
// OnPointSent, which keeps the running totals.
void DeptPoints::Init() {
    Core::World::WorldState* world = Core::World::WorldState::Instance();
    if (!world) {
        Engine::Log::Warning("departure points: no world state to bind to");
        return;
    }
    Init(*world);
}

void DeptPoints::Init(Core::World::WorldState& world) {
    auto& business = world.Business();
    // Rebinding replaces the connections but leaves the totals, which go on growing.
    _pointSent.clear();
    for (DeptPoint* point : _points) {
        if (!point) continue;
        auto* state = business.DeptPoints().GetItem(point->Id());
        // A missing state stops the loop here, with the points before this one already bound.
        if (!state)
            throw std::out_of_range("the game state has no departure point " + std::to_string(point->Id()) +
                                    " (object " + point->gameObject().Name() + ")");
        point->Init(*state, world.WorldTime(), business.Visitors());
        _pointSent.emplace_back(point->Sent.Connect(this, &DeptPoints::OnPointSent));
    }
}

void DeptPoints::OnPointSent(int passengers, double profit) {
    ++_departures;
    _passengers += passengers;
    _ticketProfit += profit;
}

}  // namespace Game::GameWorld::Departure
