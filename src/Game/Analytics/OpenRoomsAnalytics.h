// Reports the first opening of every room that is still closed when the state is built: "open_room_" + its id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
}  // namespace Game::Core::World::Rooms

namespace Game::Analytics {

// Rooms open at the start are not reported again, so each room is reported once per player.
class OpenRoomsAnalytics {
public:
    // Watches one closed room until it opens.
    class OpenRoomAnalytics {
    public:
        static constexpr const char* _eventName = "open_room_";

        explicit OpenRoomAnalytics(Core::World::Rooms::RoomState& roomState);
        OpenRoomAnalytics(const OpenRoomAnalytics&) = delete;
        OpenRoomAnalytics& operator=(const OpenRoomAnalytics&) = delete;

    private:
        void OnOpenChanged(bool isOpen);

        Core::World::Rooms::RoomState* _roomState = nullptr;
        Engine::ScopedConnection<bool> _openChanged;  // held until the room opens
    };

    // The rooms must outlive this object.
    explicit OpenRoomsAnalytics(Core::World::Rooms::RoomStateCollection& rooms);
    ~OpenRoomsAnalytics();
    OpenRoomsAnalytics(const OpenRoomsAnalytics&) = delete;
    OpenRoomsAnalytics& operator=(const OpenRoomsAnalytics&) = delete;

private:
    Core::World::Rooms::RoomStateCollection* _rooms = nullptr;
    std::vector<std::unique_ptr<OpenRoomAnalytics>> _openRooms;
};

}  // namespace Game::Analytics
