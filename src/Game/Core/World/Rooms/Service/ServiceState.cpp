// A room's service places and points.
#include "Game/Core/World/Rooms/Service/ServiceState.h"

#include <stdexcept>
#include <string>

namespace Game::Core::World::Rooms::Service {

using Game::Improved::Data::ImprovedConfig;
using Game::Improved::Data::ImprovedStateData;

namespace {

// Builds a room's places and points from configuration and saved records, then the flow over those
// places. Places are matched to their records by configured id, points by a running number across
// the room. A finished service travels from point to place to this object's Serviced event. The
// places own the points, while this class keeps plain pointers for lookup by id and for creation
// order.
template <class Record>
const Record* FindById(const std::vector<Record>& records, int id) {
    for (const Record& record : records)
        if (record.Id == id) return &record;
    return nullptr;
}

}  // namespace

ServiceState::ServiceState(const std::vector<ImprovedStateData>& places,
                           const std::vector<Data::ServicePointStateData>& points,
                           const std::vector<ImprovedConfig>& configs) {
    int pointId = 1;
    std::vector<ServicePlaceState*> placeList;
    for (const ImprovedConfig& config : configs) {
        const ImprovedStateData* saved = FindById(places, config.Id);
        auto place = std::make_unique<ServicePlaceState>(saved ? *saved : ImprovedStateData{config.Id, 0}, config);
        place->Serviced.Add(this, &ServiceState::OnPlaceServiced);
        ServicePlaceState& stored = AddItem(config.Id, std::move(place));
        placeList.push_back(&stored);
        // The number runs on from place to place: with 2 and 3 points the places hold 1-2 and 3-5.
        // Giving the first place a third point moves the second to 4-6, and the saved record 3
        // then goes to the first place.
        for (int i = 0; i < config.PointsCount; ++i, ++pointId) {
            const Data::ServicePointStateData* savedPoint = FindById(points, pointId);
            auto point = std::make_unique<ServicePointState>(savedPoint ? *savedPoint : Data::ServicePointStateData{},
                                                             pointId, &stored.InteractTime());
            ServicePointState& added = stored.AddPoint(std::move(point));
            _points.emplace(pointId, &added);
            _pointOrder.push_back(&added);
        }
    }
    // ServiceFlow subscribes to the places and sums them in its constructor, so it is built once
    // the list is complete.
    _flow = std::make_unique<ServiceFlow>(std::move(placeList));
}

ServiceState::~ServiceState() {
    // The flow's destructor unsubscribes from each place's InteractTime, so it has to run while
    // the places still exist.
    _flow.reset();
    for (ServicePlaceState& place : *this) place.Serviced.Remove(this, &ServiceState::OnPlaceServiced);
}

ServicePointState& ServiceState::GetPointItem(int id) const {
    auto found = _points.find(id);
    if (found == _points.end()) throw std::out_of_range("The room has no service point with id " + std::to_string(id));
    return *found->second;
}

Data::ServiceStateData ServiceState::GetStateData() const {
    Data::ServiceStateData data;
    for (const ServicePlaceState& place : *this) data.Places.push_back(place.GetStateData());
    for (const ServicePointState* point : _pointOrder) data.Points.push_back(point->GetStateData());
    return data;
}

void ServiceState::OnPlaceServiced() { Serviced.Raise(); }

}  // namespace Game::Core::World::Rooms::Service
