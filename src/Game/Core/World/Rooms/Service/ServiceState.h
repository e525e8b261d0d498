// A room's service: its service places by id, all their points by point id, the room's flow and its services.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Game/Core/World/Rooms/Service/Data/ServiceStateData.h"
#include "Game/Core/World/Rooms/Service/ServiceFlow.h"
#include "Game/Core/World/Rooms/Service/ServicePlaceState.h"
#include "Game/Improved/Data/ImprovedConfig.h"
#include "Kelbo/ItemCollection.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms::Service {

// Points are numbered 1, 2, 3, ... across the places in configuration order; a saved point is found by that
// number, so a save from a configuration with fewer points gives the new points defaults.
class ServiceState : public Kelbo::ItemCollection<ServicePlaceState> {
public:
    ServiceState(const std::vector<Game::Improved::Data::ImprovedStateData>& places,
                 const std::vector<Data::ServicePointStateData>& points,
                 const std::vector<Game::Improved::Data::ImprovedConfig>& configs);
    ~ServiceState() override;

    // A point of any place finished a service.
    Engine::Event<> Serviced;

    ServiceFlow& Flow() { return *_flow; }
    const ServiceFlow& Flow() const { return *_flow; }

    // The point with that id; an id the room does not have is an error of the scene data (std::out_of_range).
    ServicePointState& GetPointItem(int id) const;
    // Every point of the room, in creation order.
    const std::vector<ServicePointState*>& GetPoints() const { return _pointOrder; }
    Data::ServiceStateData GetStateData() const;

private:
    void OnPlaceServiced();

    std::vector<ServicePointState*> _pointOrder;
    std::unordered_map<int, ServicePointState*> _points;
    std::unique_ptr<ServiceFlow> _flow;
};

}  // namespace Game::Core::World::Rooms::Service
