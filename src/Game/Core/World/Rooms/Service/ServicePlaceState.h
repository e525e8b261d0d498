// A service place (a desk, a counter, a machine): an improvable object whose points serve visitors.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Rooms/Service/ServicePointState.h"
#include "Game/Improved/ImprovedState.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms::Service {

// Its points follow its open flag; its InteractTime is the length of each of their services.
class ServicePlaceState : public Game::Improved::ImprovedState {
public:
    ServicePlaceState(const Game::Improved::Data::ImprovedStateData& stateData,
                      const Game::Improved::Data::ImprovedConfig& config);
    ~ServicePlaceState() override;

    // One of its points finished a service.
    Engine::Event<> Serviced;

    // Takes the point, opens or closes it with the place and relays its services.
    ServicePointState& AddPoint(std::unique_ptr<ServicePointState> point);
    const std::vector<ServicePointState*>& Points() const { return _pointViews; }
    std::vector<ServicePointState*>::const_iterator begin() const { return _pointViews.begin(); }
    std::vector<ServicePointState*>::const_iterator end() const { return _pointViews.end(); }

private:
    void OnOpenChanged(bool isOpen);
    void OnPointServiced();

    std::vector<std::unique_ptr<ServicePointState>> _points;
    std::vector<ServicePointState*> _pointViews;
};

}  // namespace Game::Core::World::Rooms::Service
