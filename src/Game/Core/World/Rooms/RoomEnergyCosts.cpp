// The energy a room uses.
#include "Game/Core/World/Rooms/RoomEnergyCosts.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Kelbo/Common/WrappingMath.h"

namespace Game::Core::World::Rooms {

using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedBonusType;

// Follows the energy use of one room by listening to the cost of its improvement, service places
// and content items, and to the room's open state. Either kind of change recomputes the value and
// raises it. For the two exempt profit types the constructor leaves before collecting anything, so
// the value stays 0, IsExist stays false and nothing is subscribed. The object list is collected
// once, here.
RoomEnergyCosts::RoomEnergyCosts(RoomState& room) : _room(&room) {
    const ImprovedBonusType type = room.Content().ProfitType();
    if (type == ImprovedBonusType::Energy || type == ImprovedBonusType::Flow) {
        _valueChanged.Raise(_value);
        return;
    }
    _objects.push_back(&room.Improvement());
    for (ImprovedState& place : room.Service()) _objects.push_back(&place);
    for (ImprovedState& item : room.Content()) _objects.push_back(&item);
    _isExist = !_objects.empty();
    for (ImprovedState* object : _objects)
        object->EnergyCosts().ValueChanged().Add(this, &RoomEnergyCosts::OnEnergyCostsChanged);
    // Every open change counts, not only the first: a room closed and opened again (a departure point's room)
    // must show its use again once it is open.
    room.OpenChanged().Add(this, &RoomEnergyCosts::OnRoomOpenChanged);
    Recalculate();
}

RoomEnergyCosts::~RoomEnergyCosts() {
    // An empty list means the constructor left early, so there is no subscription to remove.
    if (_objects.empty()) return;
    for (ImprovedState* object : _objects)
        object->EnergyCosts().ValueChanged().Remove(this, &RoomEnergyCosts::OnEnergyCostsChanged);
    _room->OpenChanged().Remove(this, &RoomEnergyCosts::OnRoomOpenChanged);
}

// Costs 2, 3 and 4 at levels 1, 0 and 5 give 6; the object at level 0 is not bought yet.
int RoomEnergyCosts::GetCosts() const {
    int costs = 0;
    for (const ImprovedState* object : _objects)
        if (object->LevelValue() > 0) costs = Kelbo::Common::WrapAdd(costs, object->EnergyCosts().Value());
    return costs;
}

void RoomEnergyCosts::OnEnergyCostsChanged(int) { Recalculate(); }

void RoomEnergyCosts::OnRoomOpenChanged(bool) { Recalculate(); }

void RoomEnergyCosts::Recalculate() {
    // Closing a room leaves the levels of its places and items alone, so GetCosts can be above 0
    // while the value is 0.
    _value = _room->IsOpen() ? GetCosts() : 0;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Rooms
