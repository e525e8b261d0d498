// Goal: serve a number of visitors. Every paid service in any service room counts one.
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"

namespace Game::Core::World::Missions::Goals {

class VisitorsServedGoal : public Goal {
public:
    // Counts on from `progress` towards `target` (computed when the daily mission was drawn).
    VisitorsServedGoal(const Data::MissionConfig& config, double progress, double target,
                       const MissionContext& context);
    ~VisitorsServedGoal() override;

    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    // Unsubscribes by itself at the target.
    void Clear() override {}

private:
    void OnServiced();
    void StopWatching();

    Data::MissionConfig _config;
    Core::ServiceRoomHandler* _serviceRoomHandler = nullptr;
};

}  // namespace Game::Core::World::Missions::Goals
