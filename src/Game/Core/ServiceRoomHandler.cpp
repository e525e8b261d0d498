// Pays every finished service of a room paid per service.
#include "Game/Core/ServiceRoomHandler.h"

#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core {

using Game::Improved::Data::ImprovedBonusType;

// A room's Serviced event leads to a payment into the shared money, then travels on through the
// ServiceRoom's own event to the handler's Serviced. Rooms are picked once, by the profit type
// they have at construction. Subscriptions are made with raw this pointers, so each destructor
// takes back what its constructor added.
ServiceRoomHandler::ServiceRoom::ServiceRoom(World::Rooms::RoomState& room,
                                             Kelbo::Common::Currency::ICurrency<double>& money)
    : _room(&room), _money(&money) {
    _room->Service().Serviced.Add(this, &ServiceRoom::OnRoomServiced);
}

ServiceRoomHandler::ServiceRoom::~ServiceRoom() {
    _room->Service().Serviced.Remove(this, &ServiceRoom::OnRoomServiced);
}

void ServiceRoomHandler::ServiceRoom::OnRoomServiced() {
    // Paid before the event goes out, so listeners already find this profit in the money.
    _money->Add(_room->Content().Profit().Value());
    _serviced.Raise();
}

ServiceRoomHandler::ServiceRoomHandler(World::Rooms::RoomStateCollection& rooms,
                                       Kelbo::Common::Currency::ICurrency<double>& money) {
    for (World::Rooms::RoomState& room : rooms) {
        if (room.Content().ProfitType() != ImprovedBonusType::ServiceProfit) continue;
        // Held by pointer because the room's event keeps the ServiceRoom's address, which must
        // stay the same when the vector grows.
        _rooms.push_back(std::make_unique<ServiceRoom>(room, money));
        _rooms.back()->Serviced().Add(this, &ServiceRoomHandler::OnRoomServiced);
    }
}

ServiceRoomHandler::~ServiceRoomHandler() {
    for (auto& room : _rooms) room->Serviced().Remove(this, &ServiceRoomHandler::OnRoomServiced);
}

void ServiceRoomHandler::OnRoomServiced() { Serviced.Raise(); }

}  // namespace Game::Core
