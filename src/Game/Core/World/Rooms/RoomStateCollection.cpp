// Every room of the station.
#include "Game/Core/World/Rooms/RoomStateCollection.h"

#include "Game/Core/Data/UnknownRecords.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"

namespace Game::Core::World::Rooms {

using Game::Improved::Data::ImprovedBonusType;
using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

// Builds one room for each configuration, pairing it with its saved record by id, and keeps two
// sums of room profit, one for period and service rooms together and one for the hourly subsidy.
// The constructor hands each new room to AddToProfit and recalculates both sums once all rooms are
// in. GetStateData writes the rooms back along with the saved records that matched no
// configuration.
RoomStateCollection::RoomStateCollection(const Data::RoomStateCollectionData& stateData)
    : RoomStateCollection(stateData, Data::RoomConfigLoader::Load()) {}

RoomStateCollection::RoomStateCollection(const Data::RoomStateCollectionData& stateData,
                                         const std::vector<Data::RoomConfig>& configs)
    : _profitPerHour(std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>())),
      _subsidyProfitPerHour(std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>())) {
    std::vector<int> known;
    for (const Data::RoomConfig& config : configs) known.push_back(config.Id);
    // Saved rooms without a configuration get no RoomState; their records are set aside so that
    // GetStateData can write them back.
    _unknownRecords = ::Game::Core::Data::UnknownRecords(stateData.Content, known);
    for (const Data::RoomConfig& config : configs) {
        Data::RoomStateData record;
        // A room with no saved record starts from the default record under its configured id.
        record.Id = config.Id;
        for (const Data::RoomStateData& saved : stateData.Content) {
            if (saved.Id == config.Id) {
                record = saved;
                break;
            }
        }
        RoomState& room = AddItem(config.Id, std::make_unique<RoomState>(record, config));
        AddToProfit(room);
    }
    _profitPerHour->Recalculate();
    _subsidyProfitPerHour->Recalculate();
}

RoomStateCollection::~RoomStateCollection() {
    // The products listen to the rooms' profits and flows, so they go before the rooms.
    _serviceProfits.clear();
}

Data::RoomStateCollectionData RoomStateCollection::GetStateData() const {
    Data::RoomStateCollectionData data;
    for (const RoomState& room : *this) data.Content.push_back(room.GetStateData());
    data.Content.insert(data.Content.end(), _unknownRecords.begin(), _unknownRecords.end());
    return data;
}

void RoomStateCollection::AddToProfit(RoomState& room) {
    switch (room.Content().ProfitType()) {
        case ImprovedBonusType::ProfitByPeriod:
            _profitPerHour->Add(&room.Content().Profit(), false);
            _subsidyProfitPerHour->Add(&room.Content().Profit(), false);
            break;
        case ImprovedBonusType::ServiceProfit:
            // Profit per service x services per minute; one real minute is one world hour.
            _serviceProfits.push_back(
                std::make_unique<ServiceProfit>(&room.Content().Profit(), &room.Service().Flow()));
            // The group gets a raw pointer, so _serviceProfits owns the product, and the
            // unique_ptr keeps its address stable when the vector grows. A profit of 5 with a flow
            // of 3 adds 15 here and nothing to the subsidy.
            _profitPerHour->Add(_serviceProfits.back().get(), false);
            break;
        default:
            break;
    }
}

}  // namespace Game::Core::World::Rooms
