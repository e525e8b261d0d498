// Every departure point by id, in load order, with the station's ticket profit and passengers per world hour.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Departure/Data/DeptPointConfigLoader.h"
#include "Game/Core/World/Departure/Data/DeptPointStateCollectionData.h"
#include "Game/Core/World/Departure/DeptPointState.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Departure {

class DeptPointStateCollection : public Kelbo::ItemCollection<DeptPointState> {
public:
    // Reads and checks every asset of the departure points folder against the rooms (Engine::ResourceError naming
    // the file and point on a bad one), then builds the points. Building forces each connected room open or closed.
    DeptPointStateCollection(const Data::DeptPointStateCollectionData& stateData, Rooms::RoomStateCollection& rooms);
    // Over configurations already read, in this order, checked the same way. Saved points are matched by id (the
    // first match); a saved point that is not configured is dropped.
    DeptPointStateCollection(const Data::DeptPointStateCollectionData& stateData, Rooms::RoomStateCollection& rooms,
                             const std::vector<Data::DeptPointConfigLoader::Entry>& configs);
    ~DeptPointStateCollection() override;

    // Sum of the routes' profit per hour over the open points.
    Kelbo::Common::Values::Groups::DoubleValueGroup& ProfitPerHour() { return *_profitPerHour; }
    const Kelbo::Common::Values::Groups::DoubleValueGroup& ProfitPerHour() const { return *_profitPerHour; }
    // Sum of the routes' passengers per hour over the open points.
    Kelbo::Common::Values::Groups::DoubleValueGroup& PassangersPerHour() { return *_passangersPerHour; }
    const Kelbo::Common::Values::Groups::DoubleValueGroup& PassangersPerHour() const { return *_passangersPerHour; }

    Data::DeptPointStateCollectionData GetStateData() const;

private:
    void AddToSums(DeptPointState& point, bool isRecalculate);
    void OnPointOpenChanged(DeptPointState* point, bool isOpen);

    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _profitPerHour;
    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _passangersPerHour;
    // Saved records whose id the content no longer has: written back unchanged.
    std::vector<Data::DeptPointStateData> _unknownRecords;
};

}  // namespace Game::Core::World::Departure
