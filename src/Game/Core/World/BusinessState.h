// The business: rooms, departure points, visitor kinds, prestige, energy, vending machines, rubbish bins and the
// payment of served visitors.
#pragma once

#include <memory>

#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Data/BusinessStateData.h"
#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Fillable/FillableStateCollection.h"
#include "Game/Core/World/Prestige.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Core/World/Utilities/BuildingEnergy.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/Singleton.h"

namespace Game::Core::World {

class BusinessState : public Kelbo::Common::Singleton<BusinessState> {
public:
    static constexpr const char* VendingMachineConfigPath = "Game/Configs/VendingMachineConfig";
    static constexpr const char* RubbishBinConfigPath = "Game/Configs/RubishBinConfig";

    // Registers as the instance, then loads, checks and builds every part in order, each over the ones before
    // (Engine::ResourceError naming the file and id on a bad asset). Served visitors are paid into `money`,
    // which must outlive the business.
    BusinessState(const Data::BusinessStateData& stateData, Kelbo::Common::Currency::ICurrency<double>& money);
    ~BusinessState();
    BusinessState(const BusinessState&) = delete;
    BusinessState& operator=(const BusinessState&) = delete;

    World::Prestige& Prestige() { return *_prestige; }
    Rooms::RoomStateCollection& Rooms() { return *_rooms; }
    const Rooms::RoomStateCollection& Rooms() const { return *_rooms; }
    Departure::DeptPointStateCollection& DeptPoints() { return *_deptPoints; }
    const Departure::DeptPointStateCollection& DeptPoints() const { return *_deptPoints; }
    Visitors::VisitorStateCollection& Visitors() { return *_visitors; }
    const Visitors::VisitorStateCollection& Visitors() const { return *_visitors; }
    Utilities::BuildingEnergy& Energy() { return *_energy; }
    Fillable::FillableStateCollection& VendingMachines() { return *_vendingMachines; }
    Fillable::FillableStateCollection& RubbishBins() { return *_rubbishBins; }
    Core::ServiceRoomHandler& ServiceRoomHandler() { return *_serviceRoomHandler; }

    // Every part's record, the fill levels of vending machines and rubbish bins included.
    Data::BusinessStateData GetStateData() const;

private:
    // In build order; destroyed in the reverse order, so nothing outlives what it watches.
    std::unique_ptr<Rooms::RoomStateCollection> _rooms;
    std::unique_ptr<Departure::DeptPointStateCollection> _deptPoints;
    std::unique_ptr<Visitors::VisitorStateCollection> _visitors;
    std::unique_ptr<World::Prestige> _prestige;
    std::unique_ptr<Utilities::BuildingEnergy> _energy;
    std::unique_ptr<Fillable::FillableStateCollection> _vendingMachines;
    std::unique_ptr<Fillable::FillableStateCollection> _rubbishBins;
    std::unique_ptr<Core::ServiceRoomHandler> _serviceRoomHandler;
};

}  // namespace Game::Core::World
