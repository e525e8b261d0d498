// The business and the order its parts are built in.
#include "Game/Core/World/BusinessState.h"

namespace Game::Core::World {

// Builds the parts of the business from one save record, takes them down again and gathers their
// records for the next save. The rooms come first because the departure points, prestige, energy
// and service room handler are all constructed over them.
BusinessState::BusinessState(const Data::BusinessStateData& stateData,
                             Kelbo::Common::Currency::ICurrency<double>& money) {
    // The instance is visible while the parts are still being built; until then an accessor may be
    // used only for a part already assigned.
    SetInstance(this);
    _rooms = std::make_unique<Rooms::RoomStateCollection>(stateData.Rooms);
    // Opening a departure point opens its connected room.
    _deptPoints = std::make_unique<Departure::DeptPointStateCollection>(stateData.DeptPoints, *_rooms);
    _visitors = std::make_unique<Visitors::VisitorStateCollection>(stateData.Visitors);
    _prestige = std::make_unique<World::Prestige>(*_rooms);
    _energy = std::make_unique<Utilities::BuildingEnergy>(*_rooms);
    _vendingMachines =
        std::make_unique<Fillable::FillableStateCollection>(stateData.VendingMachines, VendingMachineConfigPath);
    _rubbishBins = std::make_unique<Fillable::FillableStateCollection>(stateData.RubbishBins, RubbishBinConfigPath);
    _serviceRoomHandler = std::make_unique<Core::ServiceRoomHandler>(*_rooms, money);
}

BusinessState::~BusinessState() {
    // If a part's constructor throws, this body does not run and the member order alone decides
    // the teardown, so keep both orders in step.
    _serviceRoomHandler.reset();
    _rubbishBins.reset();
    _vendingMachines.reset();
    _energy.reset();
    _prestige.reset();
    _visitors.reset();
    _deptPoints.reset();
    _rooms.reset();
}

Data::BusinessStateData BusinessState::GetStateData() const {
    // Prestige and energy have no record: the constructor rebuilds them from the rooms.
    Data::BusinessStateData data;
    data.Rooms = _rooms->GetStateData();
    data.DeptPoints = _deptPoints->GetStateData();
    data.Visitors = _visitors->GetStateData();
    // Written too, so that the fill levels survive a restart.
    data.VendingMachines = _vendingMachines->GetStateData();
    data.RubbishBins = _rubbishBins->GetStateData();
    return data;
}

}  // namespace Game::Core::World
