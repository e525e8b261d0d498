// Goal: bring a room's own improvement to a level. 1 of 1 once the level is reached.
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Core::World::Missions::Goals {

class UpgradeRoom : public Goal {
public:
    UpgradeRoom(const Data::MissionConfig& config, const MissionContext& context);
    ~UpgradeRoom() override;

    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    // Unsubscribes by itself at the level.
    void Clear() override {}

private:
    void OnLevelChanged(int level);
    void StopWatching();

    Rooms::RoomState* _roomState = nullptr;
    Data::MissionConfig _config;
    bool _isWatching = false;
};

}  // namespace Game::Core::World::Missions::Goals
