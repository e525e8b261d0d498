// Every departure point of the station.
#include "Game/Core/World/Departure/DeptPointStateCollection.h"

#include "Game/Core/Data/UnknownRecords.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"

namespace Game::Core::World::Departure {

using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

// Builds the departure points from configuration and save, and keeps two station-wide sums, profit
// and passengers per hour, that cover open points only. A point open at load joins the sums at
// once; a closed one is listened to and joins when it raises OpenChanged. Saving writes the points
// in configuration order, followed by the saved records that the configuration does not know.
DeptPointStateCollection::DeptPointStateCollection(const Data::DeptPointStateCollectionData& stateData,
                                                   Rooms::RoomStateCollection& rooms)
    : DeptPointStateCollection(stateData, rooms, Data::DeptPointConfigLoader::Read()) {}

DeptPointStateCollection::DeptPointStateCollection(const Data::DeptPointStateCollectionData& stateData,
                                                   Rooms::RoomStateCollection& rooms,
                                                   const std::vector<Data::DeptPointConfigLoader::Entry>& configs)
    : _profitPerHour(std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>())),
      _passangersPerHour(std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>())) {
    // Checked before anything is built, so a bad asset leaves every room as it was.
    Data::DeptPointConfigLoader::Validate(configs, rooms);
    std::vector<int> known;
    for (const Data::DeptPointConfigLoader::Entry& entry : configs) known.push_back(entry.config.Id);
    // Kept aside so that a saved point absent from the configuration survives the next save.
    _unknownRecords = ::Game::Core::Data::UnknownRecords(stateData.Content, known);
    for (const Data::DeptPointConfigLoader::Entry& entry : configs) {
        const Data::DeptPointConfig& config = entry.config;
        // A point without a saved record keeps this closed default, and is then open only if its
        // configuration says so.
        Data::DeptPointStateData record;
        record.Id = config.Id;
        for (const Data::DeptPointStateData& saved : stateData.Content) {
            if (saved.Id == config.Id) {
                record = saved;
                break;
            }
        }
        auto point = std::make_unique<DeptPointState>(record, config, rooms.GetItem(config.ConnectedRoomId));
        // The point's constructor sets its flag without raising OpenChanged, so a point that is
        // open from the start has to be added here.
        if (point->IsOpen())
            AddToSums(*point, false);
        else
            point->OpenChanged.Add(this, &DeptPointStateCollection::OnPointOpenChanged);
        AddItem(config.Id, std::move(point));
    }
    // The adds in the loop skipped recalculation, so each sum is worked out once, over all the
    // open points.
    _profitPerHour->Recalculate();
    _passangersPerHour->Recalculate();
}

DeptPointStateCollection::~DeptPointStateCollection() {
    // The points live in the base, which is destroyed after this class, so the handler is taken
    // off while this object is still whole.
    for (DeptPointState& point : *this) point.OpenChanged.Remove(this, &DeptPointStateCollection::OnPointOpenChanged);
}

Data::DeptPointStateCollectionData DeptPointStateCollection::GetStateData() const {
    Data::DeptPointStateCollectionData data;
    for (const DeptPointState& point : *this) data.Content.push_back(point.GetStateData());
    data.Content.insert(data.Content.end(), _unknownRecords.begin(), _unknownRecords.end());
    return data;
}

void DeptPointStateCollection::AddToSums(DeptPointState& point, bool isRecalculate) {
    _profitPerHour->Add(&point.Routes().ProfitPerHour(), isRecalculate);
    _passangersPerHour->Add(&point.Routes().PassangersPerHour(), isRecalculate);
}

void DeptPointStateCollection::OnPointOpenChanged(DeptPointState* point, bool) {
    // A point opens once and its values must enter the sums once, so the handler goes before they
    // are added. With an open point earning 100 an hour, opening one that earns 50 lifts the
    // profit sum to 150.
    point->OpenChanged.Remove(this, &DeptPointStateCollection::OnPointOpenChanged);
    AddToSums(*point, true);
}

}  // namespace Game::Core::World::Departure
