// Reports the first opening of every room.
#include "Game/Analytics/OpenRoomsAnalytics.h"

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Kelbo/Analytics/AnalyticsService.h"

namespace Game::Analytics {

using Core::World::Rooms::RoomState;

// Each watcher subscribes to its room's open event, sends one analytics event on the first opening
// and then drops its own connection.
OpenRoomsAnalytics::OpenRoomAnalytics::OpenRoomAnalytics(RoomState& roomState)
    : _roomState(&roomState), _openChanged(roomState.OpenChanged(), this, &OpenRoomAnalytics::OnOpenChanged) {}

void OpenRoomsAnalytics::OpenRoomAnalytics::OnOpenChanged(bool isOpen) {
    if (!isOpen) return;
    // A room that closes and opens again later is not counted a second time.
    _openChanged.Reset();
    // Room id 7 gives the event name open_room_7.
    Kelbo::Analytics::AnalyticsService::Track(_eventName + std::to_string(_roomState->Id()));
}

OpenRoomsAnalytics::OpenRoomsAnalytics(Core::World::Rooms::RoomStateCollection& rooms) : _rooms(&rooms) {
    // Each watcher sits on the heap because its connection holds its address, which must not
    // change while the vector grows.
    for (RoomState& room : *_rooms)
        if (!room.IsOpen()) _openRooms.push_back(std::make_unique<OpenRoomAnalytics>(room));
}

OpenRoomsAnalytics::~OpenRoomsAnalytics() = default;

}  // namespace Game::Analytics
