// Every room of the station by id, in configuration order, with the station's profit per world hour.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Rooms/Data/RoomConfig.h"
#include "Game/Core/World/Rooms/Data/RoomStateCollectionData.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Rooms {

class RoomStateCollection : public Kelbo::ItemCollection<RoomState> {
public:
    // Loads and checks every room asset of the rooms folder (Engine::ResourceError on a bad one).
    explicit RoomStateCollection(const Data::RoomStateCollectionData& stateData);
    // Over configurations already loaded, in this order. Saved rooms are matched by id (the first match);
    // a saved room that is not configured is dropped.
    RoomStateCollection(const Data::RoomStateCollectionData& stateData, const std::vector<Data::RoomConfig>& configs);
    ~RoomStateCollection() override;

    // Rooms paid by period add their profit; rooms paid per service add profit x service flow.
    Kelbo::Common::Values::Groups::DoubleValueGroup& ProfitPerHour() { return *_profitPerHour; }
    const Kelbo::Common::Values::Groups::DoubleValueGroup& ProfitPerHour() const { return *_profitPerHour; }
    // The part paid by the hourly subsidy: the profit of the rooms paid by period.
    Kelbo::Common::Values::Groups::DoubleValueGroup& SubsidyProfitPerHour() { return *_subsidyProfitPerHour; }
    const Kelbo::Common::Values::Groups::DoubleValueGroup& SubsidyProfitPerHour() const {
        return *_subsidyProfitPerHour;
    }

    Data::RoomStateCollectionData GetStateData() const;

private:
    using ServiceProfit = Kelbo::Boosters::VariableBoosterValue<Kelbo::Common::Values::IValue<double>,
                                                                Kelbo::Common::Values::IValue<double>>;

    void AddToProfit(RoomState& room);

    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _profitPerHour;
    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _subsidyProfitPerHour;
    std::vector<std::unique_ptr<ServiceProfit>> _serviceProfits;
    // Saved records whose id the content no longer has: written back unchanged.
    std::vector<Data::RoomStateData> _unknownRecords;
};

}  // namespace Game::Core::World::Rooms
