// Goal: open a room. 1 of 1 once the room is open, already at construction for a room that is open.
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Core::World::Missions::Goals {

class PurchaseRoom : public Goal {
public:
    PurchaseRoom(const Data::MissionConfig& config, const MissionContext& context);

    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    // Unsubscribes by itself on the first open.
    void Clear() override {}

private:
    void OnOpenChanged(bool isOpen);

    Rooms::RoomState* _roomState = nullptr;
    Data::MissionConfig _config;
    Engine::ScopedConnection<bool> _openChanged;  // held until the first open
};

}  // namespace Game::Core::World::Missions::Goals
