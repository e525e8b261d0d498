// What one walking visitor carries through the building: rooms used and the places left in a room content.
// Not the per-kind state of the game's visitor types (Game::Core::World::Visitors::VisitorState).
#pragma once

#include "Game/Visitors/Common/PointCounter.h"
#include "Game/Visitors/Common/VisitedRooms.h"

namespace Game::Visitors::Common {

class VisitorState {
public:
    bool IsCorridorVisited() const { return _isCorridorVisited; }
    void SetIsCorridorVisited(bool value) { _isCorridorVisited = value; }
    int HotelRoomId() const { return _hotelRoomId; }
    void SetHotelRoomId(int value) { _hotelRoomId = value; }

    Game::Visitors::Common::VisitedRooms VisitedRooms;
    PointCounter RoomContentPoints;

private:
    bool _isCorridorVisited = false;
    int _hotelRoomId = 0;
};

}  // namespace Game::Visitors::Common
