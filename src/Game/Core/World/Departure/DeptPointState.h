// One departure point (a bus platform): its open flag, the room that opens with it, and its routes.
#pragma once

#include <memory>

#include "Game/Core/World/Departure/Data/DeptPointConfig.h"
#include "Game/Core/World/Departure/Data/DeptPointStateData.h"
#include "Game/Core/World/Departure/RouteStateCollection.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Core::World::Departure {

// Closed or open; it opens once (by configuration or purchase) and never closes. Its connected room is forced to
// the point's open flag when the point is built and when it opens.
class DeptPointState {
public:
    // Open when saved open or configured open. The connected room is not owned and must not be null.
    DeptPointState(const Data::DeptPointStateData& stateData, const Data::DeptPointConfig& config,
                   Rooms::RoomState* connectedRoom);
    DeptPointState(const DeptPointState&) = delete;
    DeptPointState& operator=(const DeptPointState&) = delete;

    // Raised only when the open flag changes, with this point.
    Engine::Event<DeptPointState*, bool> OpenChanged;

    bool IsOpen() const { return _isOpen; }
    int Id() const { return _id; }
    const Data::DeptPointConfig& Config() const { return _config; }
    Rooms::RoomState* ConnectedRoom() const { return _connectedRoom; }
    RouteStateCollection& Routes() { return *_routes; }
    const RouteStateCollection& Routes() const { return *_routes; }

    // Opens the point (after its price was paid), then its connected room.
    void Open();
    Data::DeptPointStateData GetStateData() const;

private:
    void SetIsOpen(bool isOpen);

    int _id = 0;
    Data::DeptPointConfig _config;
    Rooms::RoomState* _connectedRoom = nullptr;
    bool _isOpen = false;
    std::unique_ptr<RouteStateCollection> _routes;
};

}  // namespace Game::Core::World::Departure
