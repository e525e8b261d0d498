// Goal: reach a number of upgrade points in a room (5 per level of its service places and content).
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"

namespace Game::Core::World::Rooms {
class ImprovedProgress;
class RoomState;
}  // namespace Game::Core::World::Rooms

namespace Game::Core::World::Missions::Goals {

// Never clamps: the points may pass the target until Clear.
class RoomPrestigeGoal : public Goal {
public:
    RoomPrestigeGoal(const Data::MissionConfig& config, const MissionContext& context);
    ~RoomPrestigeGoal() override;

    // {0} the room, {1} the points to reach.
    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    void Clear() override;

private:
    void OnPrestigeChanged(double value);

    Data::MissionConfig _config;
    Rooms::RoomState* _roomState = nullptr;
    Rooms::ImprovedProgress* _prestige = nullptr;
};

}  // namespace Game::Core::World::Missions::Goals
