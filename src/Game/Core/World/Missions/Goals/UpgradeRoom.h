// Goal: bring a room's own improvement to a level. 1 of 1 once the level is reached.
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Core::World::Missions::Goals {

class UpgradeRoom : public Goal {
public:
    UpgradeRoom(const Data::MissionConfig& config, const MissionContext& context);

    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    // Unsubscribes by itself at the level.
    void Clear() override {}

private:
    void OnLevelChanged(int level);

    Rooms::RoomState* _roomState = nullptr;
    Data::MissionConfig _config;
    Engine::ScopedConnection<int> _levelChanged;  // held until the target level
};

}  // namespace Game::Core::World::Missions::Goals
